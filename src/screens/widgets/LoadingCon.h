#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "ui/TweenCon.h"

namespace ember {

/// Spins an object for as long as the loading overlay shows.
class LoadingCon : public Component {
 public:
  Ref<Object> tr;
  /// Seconds to a turn.
  float speed = 1;

 private:
  void OnSwitchOn() override { TweenCon::DoRotateInfi(*tr, speed); }
  void OnSwitchOff() override { tweens().Kill(*tr); }
};

}  // namespace ember
