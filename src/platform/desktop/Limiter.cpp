#include "platform/desktop/Limiter.h"

#include <algorithm>
#include <cmath>

namespace ember {

void Limiter::Apply(std::span<float> samples) {
  // Halves in about a sixth of a second; much faster, and it would bend the waves of low notes.
  constexpr float kFadePerSample = 0.99995f;
  for (float& sample : samples) {
    peak_ = std::max({peak_ * kFadePerSample, std::abs(sample), kCeiling});
    sample *= kCeiling / peak_;
  }
}

}  // namespace ember
