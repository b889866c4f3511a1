#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Obj;
class Sprite;

/// Flies an enemy's arrow, stone or spell from its hands to its target, to arrive as the attack's hit lands.
/// It is only a picture. It belongs on an object of its own beside the unit's figure.
class Archer : public Component {
 public:
  /// `family` is the unit's rig, among whose parts each look has its shot. `seat` is how far a rider's hands are from
  /// those of someone on foot, in world units.
  Archer(Obj& unit, std::string family, Vec2 seat);

 private:
  struct Release;

  void OnCreate() override;
  void OnSwitchOff() override;
  void HandleEvent(const std::string& event);
  void Shoot(const Release& release);

  Ref<Obj> unit_;
  Ref<Sprite> shot_;
  std::string family_;
  Vec2 seat_;
};

}  // namespace ember
