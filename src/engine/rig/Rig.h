#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/draw/Graphic.h"
#include "engine/rig/Playhead.h"
#include "engine/rig/RigData.h"

namespace ember {

/// A cut-out figure or effect that plays named animations and raises their events.
/// Asking for a rig, animation or skin that is not there logs an error and changes nothing.
class Rig : public Graphic {
 public:
  using Handler = std::function<void(const std::string& event)>;

  float timeScale = 1;

  /// Takes the rig `rigs/<name>` in its first skin. It shows nothing until something is played.
  void Load(const std::string& name);
  /// Starts from the beginning, and drops the events still due from what was playing.
  /// An animation that does not loop stays in its last pose.
  void Play(std::string_view animation, bool loop);
  /// Plays nothing and shows nothing.
  void Clear();
  void SetSkin(std::string_view skin);
  /// Adds a handler for the events of all animations.
  void OnEvent(Handler handler) { handlers_.push_back(std::move(handler)); }

  /// Both empty when there is none.
  std::string AnimationName() const { return animation_ ? animation_->name : std::string(); }
  std::string SkinName() const { return skin_ ? skin_->name : std::string(); }
  /// Seconds into the current pass of what plays.
  float Time() const { return playhead_.Time(); }
  bool HasAnimation(std::string_view animation) const { return data_ && data_->FindAnimation(animation); }
  bool HasSkin(std::string_view skin) const { return data_ && data_->FindSkin(skin); }
  /// Seconds; 0 when there is no such animation.
  float LengthOf(std::string_view animation) const {
    return HasAnimation(animation) ? data_->FindAnimation(animation)->motion->length : 0;
  }
  bool HasEvent(std::string_view animation, std::string_view event) const;

  void Draw(Painter& painter) override;
  Rect Box() const override { return BoundsOf(Pose()); }

 private:
  void OnSwitchOn() override;
  void OnAnimate() override;
  void RaiseDueEvents();
  std::vector<PosedPicture> Pose() const;
  void LogMissing(const std::string& kind, std::string_view name) const;

  Playhead playhead_;
  /// False until the first step after switch-on, so that a reused object does not fade out of its former life.
  bool hasStepped_ = false;
  const RigData* data_ = nullptr;
  const RigData::Outfit* skin_ = nullptr;
  const RigData::Animation* animation_ = nullptr;
  const RigData::Animation* fadingFrom_ = nullptr;
  float fadingFromTime_ = 0;
  std::vector<Handler> handlers_;
};

}  // namespace ember
