#include "engine/rig/Playhead.h"

namespace ember {
namespace {

/// Sixty frames of a sixtieth of a second fall a hair short of one second.
constexpr float kTolerance = 1e-4f;

}  // namespace

const std::string* Playhead::TakeEvent() {
  while (time_ >= due_) {
    if (nextEvent_ < motion_->events.size()) {
      const std::string& name = motion_->events[nextEvent_++].name;
      Aim();
      return &name;
    }
    time_ -= motion_->length;
    nextEvent_ = 0;
    hasLooped_ = true;
    Aim();
  }
  return nullptr;
}

void Playhead::Aim() {
  const float end = loops_ ? motion_->length : kNever;
  due_ = (nextEvent_ < motion_->events.size() ? motion_->events[nextEvent_].time : end) - kTolerance;
}

}  // namespace ember
