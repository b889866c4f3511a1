#pragma once

#include <optional>
#include <vector>

#include "battle/units/UnitList.h"
#include "engine/scene/Component.h"

namespace ember {

/// Holds a unit's figure, which may be drawn some way from the unit itself.
class Stance : public Component {
 public:
  /// The place that the crowd has for the figure, and how far it has got there: in world units from the unit,
  /// whichever way that faces. A figure that has just appeared is nowhere yet.
  Vec2 offset{0, 0};
  std::optional<Vec2> shown;

 private:
  void OnSwitchOff() override;
};

/// The rules let a whole side stand on one spot. This spreads its figures into ranks behind that spot, with those under
/// attack in front, and draws the lower ones over the higher. It moves only pictures: the fight is the same without it.
class Crowd : public Component {
 private:
  struct Member {
    Stance* stance;
    const Object* unit;
    Vec2 spot;
    /// How readily it makes room, from 0 to 1.
    float yields;
  };

  void OnFixedStep() override { ++stepsDue_; }
  void OnFrame() override;
  void Arrange(const UnitList& side, const UnitList& foes);
  static void Jostle(Member& a, Member& b);
  static void Settle(const Member& member);
  static void Show(const Member& member);

  int stepsDue_ = 0;
  /// Kept between steps for its memory only.
  std::vector<Member> members_;
};

}  // namespace ember
