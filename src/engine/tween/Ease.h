#pragma once

#include <optional>
#include <string_view>

namespace ember {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InBounce,
  OutBounce,
  Flash,
  InFlash,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Bends progress `t`; 0 stays 0 and 1 stays 1.
float Eased(Ease ease, float t);
/// By the names above.
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace ember
