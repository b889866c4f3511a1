#pragma once

#include <string>
#include <string_view>

#include "core/lib/Enums.h"
#include "engine/scene/Component.h"

namespace ember {

class Rig;

/// A pooled effect of the field. It goes back to its pool when its animation, its time or its kind of stage is over.
class EffSkel : public Component {
 public:
  Ref<Rig> sk;
  /// The stage type that it was last started in.
  STAGETYPE st = STAGETYPE::NOR;
  bool isLoop = false;

  /// Plays once, or loops for `cool` seconds, in front of the effects started before it.
  void SetUp(std::string_view anim, bool loops = false, float cool = 0);
  /// Loops the animation while it bounces to rest like a dropped coin, from its start again at every hop.
  void TweenGo_2(std::string_view anim, int order, float x, float y, float t);
  void StopEffSkel() { SetActive(false); }
  void EndCool() { SetActive(false); }
  void DiactiveThisItem() { SetActive(false); }

 protected:
  virtual void HandleEvent(const std::string& event);

 private:
  void OnCreate() override;
  void OnSwitchOn() override;
  void OnSwitchOff() override;
  void OnStageChange(Object* sender, const std::string& payload);
};

}  // namespace ember
