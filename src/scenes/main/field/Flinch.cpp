#include "scenes/main/field/Flinch.h"

#include "engine/time/Clock.h"

namespace ember {
namespace {

constexpr float kSeconds = 0.18f;
constexpr Color kHurt{1, 0.5f, 0.45f, 1};
/// In world units, backwards.
constexpr float kRecoil = 0.045f;
constexpr Vec2 kSquash{1.05f, 0.95f};

}  // namespace

// Enabled only while it plays, so that a field of units at rest costs no steps.
void Flinch::Start() {
  if (!object().IsActive()) return;
  left_ = kSeconds;
  SetEnabled(true);
}

void Flinch::OnFrame() {
  if (left_ <= 0) return SetEnabled(false);
  Pose(left_ / kSeconds);
  left_ -= frameClock().delta;
}

void Flinch::Pose(float strength) {
  if (strength == 0) left_ = 0;
  if (figure_) figure_->color = Lerp(kWhite, kHurt, strength);
  object().localPosition.x = -kRecoil * strength;
  object().localScale = Lerp(Vec2(1), kSquash, strength);
}

}  // namespace ember
