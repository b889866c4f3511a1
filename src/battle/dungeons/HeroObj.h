#pragma once

#include "battle/units/Obj.h"

namespace ember {

/// The boss of a hero's dungeon. It holds its ground and strikes the nearest soldier; beaten, it rises angrier, and
/// from then on also casts its skill on the whole squad every few seconds.
class HeroObj : public Obj {
 public:
  /// The hero and the anger level that ChangableVal reads the table for.
  std::string myName;
  int angerLv = 0;
  std::string skillVal;
  /// In seconds: the rest after a skill, and the bounds of the wait that follows it.
  float cool = 0, minSkillCool = 0, skillCool = 0;
  /// The last show of a rising anger level.
  Ref<Object> eff;

  HeroObj() : Obj("_") {}

  void SetUp() override;
  void LvAngerUp() override;
  void ResetUp() override;
  void StartStage() override { ChaseClosest(); }
  void ChangeState(STATE ss) override;

  void ChangableVal();
  std::string GetPower() const;
  std::string GetSkillVal() const;

 private:
  void OnSwitchOff() override;
  void OnFixedStep() override;
  void ListenEvent(Object* sender, const std::string& payload) override;
  void HandleEvent(const std::string& event) override;
  void Attack() override;

  void SetSkillTimer();
  /// The wait is over: winds up the skill, whose animation casts it.
  void SkillEnd();
  void Cast(const std::string& skill);
  void MakeEff(std::string_view effect, bool isLoop, float tt, Vec3 pos);
};

}  // namespace ember
