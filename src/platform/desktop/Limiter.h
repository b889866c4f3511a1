#pragma once

#include <span>

namespace ember {

/// Keeps the mix from clipping when a whole wave falls at once: it turns down at a peak, and slowly up again.
class Limiter {
 public:
  static constexpr float kCeiling = 0.89f;

  void Apply(std::span<float> samples);

 private:
  /// The loudest of the recent samples, fading.
  float peak_ = 0;
};

}  // namespace ember
