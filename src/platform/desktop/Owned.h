#pragma once

#include <memory>

namespace ember {

template <auto Free>
struct FreeWith {
  void operator()(auto* handle) const { Free(handle); }
};

/// A handle of a C library, given back with the library's own function.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

}  // namespace ember
