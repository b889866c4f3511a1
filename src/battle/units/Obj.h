#pragma once

#include <string>
#include <string_view>

#include "battle/units/UnitList.h"
#include "battle/units/UnitStruct.h"
#include "engine/scene/Component.h"

namespace ember {

class Damage;
class Rig;

enum class STATE { DEFAULT, IDLE, CHASE, ATTACK, DEATH, STUN, START };

/// The base of every fighter: finds the nearest target, walks up to it and swings until one of the two falls.
/// Its object also carries a Damage, and a Rig on itself or below.
class Obj : public Component {
 public:
  /// "sol" or "enemy".
  std::string myType;
  UnitStruct unitStr;
  /// One of the stage driver's live lists, or null.
  const UnitList* targetList = nullptr;
  Ref<Obj> target;
  STATE state = STATE::DEFAULT;
  /// The state last asked for, whether or not it was entered.
  STATE previousState = STATE::DEFAULT;
  Ref<Rig> sk;
  Ref<Damage> dmg;
  /// The reach in world units. Every switch-on resets it, so a unit with a reach of its own sets that in SetUp.
  float distance = 0;

  /// Readies a unit that has been placed and given its `unitStr`.
  virtual void SetUp() {}
  virtual void LvAngerUp() {}
  virtual void ResetUp() {}
  virtual void StartStage() {}
  virtual void ChangeState(STATE ss);
  virtual Obj* GetClosestTarget();

  /// Where the unit is seen, and so where its effects belong. The scene may draw it a little off its own position.
  Object& Figure() const;

  /// A further stun starts the count again.
  void Stun(float cool);
  void EndStun();
  void AttackInChase();
  /// Faces the way that `x` points.
  void SetSpriteDirection(float x);

 protected:
  /// `motions` joins look and motion in the unit's animation names: "17" + "_sol_" + "walk".
  explicit Obj(std::string_view motions = "_sol_") : motions_(motions) {}

  void OnCreate() override;
  void OnSwitchOn() override;
  void OnSwitchOff() override;
  void OnFixedStep() override;

  /// Hears "gamecon" while the unit is switched on.
  virtual void ListenEvent(Object* sender, const std::string& payload);
  /// Hears the events of the unit's animations.
  virtual void HandleEvent(const std::string& event);
  virtual void Attack();
  virtual void GiveDamage(const std::string& eff);
  /// One fixed step of the chase: attacks when in reach, else walks.
  virtual void Approach(Vec2 goal);

  /// The start of every ChangeState: false when `ss` was the last request too, else notes it and resets the time scale.
  bool TakeRequest(STATE ss);
  /// The start of an enemy's SetUp: idle, with full hit points.
  void SetUpAsEnemy();
  /// Chases the nearest target, if there is one.
  void ChaseClosest();
  /// True when the target is missing or dead, after going idle and looking for another.
  bool ReplaceLostTarget();
  void PlayMotion(std::string_view motion, bool loop);
  /// Plays one of the unit's attack motions.
  virtual void Swing(float speed);
  /// Walks one fixed step.
  void StepTowards(Vec2 goal);
  float DistanceTo(Vec2 point) const;

 private:
  std::string_view motions_;
};

}  // namespace ember
