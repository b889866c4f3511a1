#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Control;
class Rig;

/// The goblin that now and then wanders over a normal stage, and drops its loot if it is tapped before it leaves.
class GoblinObj : public Component {
 public:
  /// Two corners of the area that it roams, and the place to which it runs off; in world units.
  Vec3 upPos{}, downPos{}, endPos{};
  Ref<Rig> sk;
  Ref<Control> coll;
  /// The colour of this appearance: "yellow", "pur" or "red".
  std::string curSel;

  /// Follows switching it on.
  void SetUp();
  void Catch();
  void EndStay();
  void DecideMoveOrNot();

 private:
  void OnCreate() override;
  void OnSwitchOn() override;
  void OnSwitchOff() override;
  void OnFrame() override;
  void HandleEvent(const std::string& event);
  void MoveSomeWhere();
  void Arrive();
  void EndStay2();
  Vec3 RandomPoint() const;
  void Say(const char* word, float height) const;

  Vec3 destination{};
  float moveSpeed = 1;
  bool isMove = false;
  bool isMoveAway = false;
};

}  // namespace ember
