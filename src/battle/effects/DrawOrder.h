#pragma once

namespace ember {

/// A draw order that counts up, so that the newest is in front, and starts again after its last value.
template <int kFirst, int kLast>
struct DrawOrder {
  int value = kFirst;

  int Next() { return value = value >= kLast ? kFirst : value + 1; }
};

}  // namespace ember
