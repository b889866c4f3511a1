#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace ember {

class Rig;

/// A hit effect of the dragon's stage, in the colours of the dragon being fought.
class EffSkelDragon : public Component {
 public:
  Ref<Rig> sk;

  void SetUp(std::string_view anim, int order);

 private:
  void OnCreate() override;
  void OnSwitchOn() override;
};

}  // namespace ember
