#pragma once

#include <cstdint>

namespace ember {

/// Seeded random numbers: the same seed gives the same draws on every machine.
class Chance {
 public:
  explicit Chance(std::uint64_t seed = 0) : state_(seed) {}

  /// From `min` up to but not including `max`; `min` when the range is empty.
  int Int(int min, int max);
  /// From `min` to `max`, both included.
  float Float(float min, float max);

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

Chance& chance();

}  // namespace ember
