#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

#include "engine/base/Math.h"

namespace ember {
namespace {

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }

float Back(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three rebounds, each a parabola a quarter as high as the one before.
float Bounce(float t) {
  const float x = t * 2.75f;
  if (x < 1) return Quad(x);
  if (x < 2) return Quad(x - 1.5f) + 0.75f;
  if (x < 2.5f) return Quad(x - 2.25f) + 0.9375f;
  return Quad(x - 2.625f) + 0.984375f;
}

template <float (*Curve)(float)>
float Mirrored(float t) {
  return 1 - Curve(1 - t);
}

template <float (*Curve)(float)>
float BothEnds(float t) {
  return t < 0.5f ? Curve(2 * t) / 2 : 1 - Curve(2 - 2 * t) / 2;
}

float Straight(float t) { return t; }

struct NamedCurve {
  std::string_view name;
  float (*curve)(float);
};

// In the order of Ease. A flash runs to its end and back a number of times; ours run once.
constexpr auto kCurves = std::to_array<NamedCurve>({
    {"Linear", Straight},
    {"InQuad", Quad},
    {"OutQuad", Mirrored<Quad>},
    {"InOutQuad", BothEnds<Quad>},
    {"InCubic", Cubic},
    {"OutCubic", Mirrored<Cubic>},
    {"InSine", Sine},
    {"OutSine", Mirrored<Sine>},
    {"InOutSine", BothEnds<Sine>},
    {"InBack", Back},
    {"OutBack", Mirrored<Back>},
    {"InBounce", Mirrored<Bounce>},
    {"OutBounce", Bounce},
    {"Flash", Straight},
    {"InFlash", Quad},
});

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  return t >= 1 ? 1 : kCurves[static_cast<int>(ease)].curve(t);
}

std::optional<Ease> EaseNamed(std::string_view name) {
  for (std::size_t i = 0; i < kCurves.size(); ++i) {
    if (kCurves[i].name == name) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

}  // namespace ember
