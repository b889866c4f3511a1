/*
 * Runs at most one clip at a time: SetTrigger picks it and rewinds the time, OnAnimate advances
 * and poses it.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/time/Clock.h"

namespace ember {

const Animator::Clip* Animator::FindClip(std::string_view name) const {
  const auto clip = std::ranges::find(clips_, name, &Clip::name);
  return clip == clips_.end() ? nullptr : &*clip;
}

void Animator::SetTrigger(std::string_view trigger) {
  const auto clip = std::ranges::find(clips_, trigger, &Clip::trigger);
  if (clip == clips_.end()) return;
  playing_ = &*clip;
  time_ = 0;
}

void Animator::OnAnimate() {
  if (!playing_) return;
  const Clip& clip = *playing_;
  time_ += frameClock().delta;
  // Cleared before the pose runs, so a trigger set inside the pose is kept.
  if (time_ >= clip.length) playing_ = nullptr;
  if (clip.pose) clip.pose(object(), playing_ ? time_ / clip.length : 1);
}

}  // namespace ember
