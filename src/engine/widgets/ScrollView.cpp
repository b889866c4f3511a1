/*
 * Moves the content by an offset that Show clamps to the range, whoever asks for it. While the
 * list is held, Drag moves it and OnFrame measures its speed; after LetGo, OnFrame carries on with
 * that speed until friction or an end of the list stops it.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/Graphic.h"
#include "engine/time/Clock.h"

namespace ember {
namespace {

/// A fling slows by this factor of e each second, and stops below the least speed.
constexpr float kFriction = 4;
constexpr float kLeastSpeed = 20;
/// How quickly the measured speed follows the finger, per second.
constexpr float kSpeedFollowing = 25;
constexpr float kEndMargin = 4;

// Multiplies the transforms on the way down, so that all boxes are compared in the list's own
// coordinates.
float LowestBelow(const Object& object, const Affine& toList) {
  float lowest = 0;
  for (const Graphic* graphic : object.FindAll<Graphic>()) {
    lowest = std::max(lowest, toList.Bounds(graphic->Box()).Bottom());
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    const Object& child = object.Child(i);
    if (child.IsOn()) lowest = std::max(lowest, LowestBelow(child, toList * child.LocalTransform()));
  }
  return lowest;
}

}  // namespace

float ScrollView::Range() const {
  const float overhang = LowestBelow(*content, {}) - size.y;
  return overhang > 0 ? overhang + kEndMargin : 0;
}

void ScrollView::ScrollTo(float offset) {
  speed_ = 0;
  Show(offset);
}

void ScrollView::Show(float offset) {
  offset_ = offset > 0 ? std::min(offset, Range()) : 0;
  content->localPosition.y = -size.y / 2 - offset_;
}

void ScrollView::Grab() {
  isHeld_ = true;
  speed_ = 0;
  offsetLastFrame_ = offset_;
}

void ScrollView::Drag(float pixels) { Show(offset_ + pixels); }

void ScrollView::OnFrame() {
  const float seconds = frameClock().unscaledDelta;
  if (isHeld_ && seconds > 0) {
    const float measured = (offset_ - std::exchange(offsetLastFrame_, offset_)) / seconds;
    // At 60 frames a second the old speed keeps a share of exp(-25 / 60), about 0.66, so one
    // uneven frame does not decide the fling.
    speed_ = Lerp(measured, speed_, std::exp(-kSpeedFollowing * seconds));
  } else if (std::abs(speed_) > kLeastSpeed) {
    const float wanted = offset_ + speed_ * seconds;
    Show(wanted);
    // An offset other than the wanted one means that Show has clamped it at an end, so the fling
    // is over.
    speed_ = offset_ == wanted ? speed_ * std::exp(-kFriction * seconds) : 0;
  }
}

}  // namespace ember
