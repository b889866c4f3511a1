#pragma once

#include "battle/units/Obj.h"
#include "battle/units/SwordCarve.h"

namespace ember {

/// The player's fighter, armed with one sword: adds the skills' buffs, the sword's carve and the bosses' debuffs.
class SoldierObj : public Obj {
 public:
  /// The swing's speed and the hits while the speed or the power skill runs.
  float skillSpeed = 0;
  std::string criSkillPower = "0", norSkillPower = "0";
  /// The number of the sword in hand.
  int aniNum = 0;
  SwordCarve carve;
  bool isSpeedDebuff = false, isPowerDebuff = false;

  void SetUp() override;
  void StartStage() override { ChaseClosest(); }

  /// An active skill starts, which also lifts the debuffs.
  void SetSkill(const std::string& skill);
  /// A boss's debuff for `tt` seconds: hero_1 slows the swing, hero_4 halves the hits.
  void GetSkillFromHero(STAGETYPE st, float tt);
  bool CheckDistance() const;

 private:
  void ListenEvent(Object* sender, const std::string& payload) override;
  void HandleEvent(const std::string& event) override;
  void Attack() override;
  void GiveDamage(const std::string& eff) override;

  void SetUpSkillData();
  void SetUpCarve() { carve = SwordCarve::Of(aniNum); }
  /// Angels flit away: true when the soldier has gone after one instead of striking.
  bool FollowAngel();
  /// What a fired carve does besides stunning; answers the hit that results.
  std::string ApplyCarve(const std::string& hit, bool isCritical);
  void MakeCarveEff();
  void KillEff() { ShowCarve(); }
  void ShowCarve();
  void MakeEff(std::string_view skill, bool isLoop, float cool);
  void DebuffSpeedEnd() { isSpeedDebuff = false; }
  void DebuffPowerEnd() { isPowerDebuff = false; }
};

}  // namespace ember
