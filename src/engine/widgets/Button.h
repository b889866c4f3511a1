#pragma once

#include "engine/widgets/Control.h"
#include "engine/widgets/Sprite.h"

namespace ember {

/// A control with a face, which sinks while it is held and turns grey when it is disabled.
class Button : public Control {
 public:
  enum class State { Normal, Disabled };

  using Control::Control;

  Ref<Sprite> face;
  /// Shown in the disabled state; when empty, the face is dimmed.
  std::string disabledSprite;

  void SetNormalSprite(std::string_view name);
  const std::string& NormalSprite() const { return normalSprite_; }
  /// Only the look; SetEnabled decides whether it takes touches.
  void SetState(State state);
  State GetState() const { return state_; }
  /// Look and touch together.
  void SetUsable(bool isUsable);

 private:
  void OnHold(bool isHeld) override;
  void ShowState();

  std::string normalSprite_;
  State state_ = State::Normal;
};

}  // namespace ember
