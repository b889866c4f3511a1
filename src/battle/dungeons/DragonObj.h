#pragma once

#include "battle/units/Damage.h"
#include "battle/units/Obj.h"

namespace ember {

class DDragonObj;

/// The dragon knight: he walks in, and from where he stops strikes the whole squad by the clock or calls his dragon.
class DragonObj : public Obj {
 public:
  Ref<DDragonObj> drObj;
  Ref<Object> startPos, endPos;
  bool isArrived = false;
  /// World units a second.
  float movespeed = 1;
  /// Seconds until the next attack, counted while `isCoolTime`.
  float atkTimer = 0;
  bool isCoolTime = false;

  void SetUp() override;
  void StartStage() override { target = GetClosestTarget(); }
  void ChangeState(STATE ss) override;

 private:
  void OnSwitchOff() override;
  void OnFixedStep() override;
  void OnFrame() override;
  void HandleEvent(const std::string& event) override;
  void Attack() override;
};

/// The knight's hit points: nothing harms him on his way in, and later every hit rings on his shield.
class DamageDragon : public Damage {
 public:
  Ref<DragonObj> obj;

  void TakeDamage(const std::string& dmg, bool isCritical, const std::string& effName, std::string_view type) override;
};

}  // namespace ember
