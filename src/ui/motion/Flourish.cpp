/*
 * Moves objects for show only. Pulse and Spin derive their state from the clock in each frame, so
 * equal periods keep in step; PopIn starts one tween when switched on.
 */
#include "ui/motion/Flourish.h"

#include <cmath>

#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"

namespace ember {
namespace {

/// From 0 to 1 in each period.
float Phase(float period) {
  const double turns = frameClock().time / period;
  return static_cast<float>(turns - std::floor(turns));
}

}  // namespace

void Pulse::OnFrame() { object().SetScale(1 + amount_ * std::sin(Phase(period_) * 2 * kPi)); }

void Spin::OnFrame() { object().localRotation = Phase(period_) * 360; }

void PopIn::OnSwitchOn() {
  constexpr float kStartScale = 0.92f;
  constexpr float kSeconds = 0.16f;
  // A spring still running would go on writing the scale.
  tweens().Kill(object());
  object().SetScale(kStartScale);
  Tween(object()).ScaleTo(1, kSeconds, Ease::OutBack).IgnoreTimeScale().Play();
}

}  // namespace ember
