#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ember {

/// Plays short clips on an object that has no rig, one at a time, each when its trigger is set.
class Animator : public Component {
 public:
  struct Clip {
    std::string name;
    std::string trigger;
    /// Seconds.
    float length = 0;
    /// Poses the object in every frame of the clip; `progress` runs from 0 and ends with exactly 1.
    std::function<void(Object&, float progress)> pose;
  };

  explicit Animator(std::vector<Clip> clips) : clips_(std::move(clips)) {}

  /// The first of that name, or null.
  const Clip* FindClip(std::string_view name) const;
  /// Null between clips.
  const Clip* Playing() const { return playing_; }
  /// Starts the trigger's clip from its beginning. A trigger without a clip changes nothing.
  void SetTrigger(std::string_view trigger);

 private:
  void OnAnimate() override;

  const std::vector<Clip> clips_;
  const Clip* playing_ = nullptr;
  float time_ = 0;
};

}  // namespace ember
