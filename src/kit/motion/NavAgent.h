#pragma once

#include "engine/scene/Component.h"

namespace ember::kit {

class AiBehavior;

/// Walks a unit in a straight line, and mirrors it so that it faces where it is going.
class NavAgent : public Component {
 public:
  /// World units a second.
  float speed = 1;
  bool move = true;
  bool turn = true;
  Vec2 destination{0, 0};
  /// Over the last fixed step, whoever moved the unit.
  Vec2 velocity{0, 0};

  void LookAt(Vec2 direction);
  void LookAt(const Object& target) { LookAt(Vec2(target.Position()) - Here()); }

 private:
  void OnCreate() override;
  void OnSwitchOn() override { prevPosition = Here(); }
  void OnFixedStep() override;
  void Walk();
  Vec2 Here() const { return object().Position(); }

  Vec2 prevPosition{0, 0};
  Ref<AiBehavior> aiBehavior;
};

}  // namespace ember::kit
