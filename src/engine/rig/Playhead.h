#pragma once

#include <algorithm>
#include <limits>

#include "engine/rig/Motion.h"

namespace ember {

/// The place that playing has reached in a motion, and the events that it has passed but not yet handed out.
class Playhead {
 public:
  /// Stands still, and nothing is ever due.
  Playhead() = default;
  Playhead(const Motion& motion, bool loops) : motion_(&motion), loops_(loops) { Aim(); }

  /// Whether TakeEvent has work to do.
  bool Advance(float seconds) { return (time_ += seconds) >= due_; }
  /// The earliest event that has been passed and not yet taken, or null. Each comes once in every pass.
  const std::string* TakeEvent();

  /// Within the current pass; a motion that does not loop stays at its end.
  float Time() const { return motion_ ? std::min(time_, motion_->length) : 0; }
  bool IsInFirstPass() const { return !hasLooped_; }

 private:
  static constexpr float kNever = std::numeric_limits<float>::infinity();

  void Aim();

  float time_ = 0;
  /// When the next event, or else the end of the pass, is reached.
  float due_ = kNever;
  const Motion* motion_ = nullptr;
  std::size_t nextEvent_ = 0;
  bool loops_ = false;
  bool hasLooped_ = false;
};

}  // namespace ember
