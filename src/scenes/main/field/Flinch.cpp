#include "scenes/main/field/Flinch.h"

#include <algorithm>

#include "engine/time/Clock.h"

namespace ember {
namespace {

constexpr float kSeconds = 0.18f;
/// After each flinch; a boss under a dozen swords would otherwise be red all the time.
constexpr float kRestSeconds = 0.4f;
constexpr Color kHurt{1, 0.5f, 0.45f, 1};
/// In world units, backwards.
constexpr float kRecoil = 0.045f;
constexpr Vec2 kSquash{1.05f, 0.95f};

}  // namespace

// Enabled only while it plays, so that a field of units at rest costs no steps.
void Flinch::Start() {
  if (!object().IsActive() || left_ > 0) return;
  left_ = kSeconds + kRestSeconds;
  SetEnabled(true);
}

void Flinch::OnFrame() {
  if (left_ <= 0) return SetEnabled(false);
  Pose(std::max(left_ - kRestSeconds, 0.f) / kSeconds);
  left_ -= frameClock().delta;
}

void Flinch::OnSwitchOff() {
  left_ = 0;
  Pose(0);
}

void Flinch::Pose(float strength) {
  if (figure_) figure_->color = Lerp(kWhite, kHurt, strength);
  object().localPosition.x = -kRecoil * strength;
  object().localScale = Lerp(Vec2(1), kSquash, strength);
}

}  // namespace ember
