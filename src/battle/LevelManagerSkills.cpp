/*
 * Applies one effect to a whole side of the field, or to a few drawn enemies. Amounts and seconds
 * come from the tables or from the caller. Damage can kill, and so shrink the live lists or end
 * the fight in the middle of a loop; that is why strikes walk a copy or check again before each
 * hit, while stuns and debuffs use the list itself.
 */
#include <algorithm>

#include "battle/LevelManager.h"
#include "battle/skills/AreaAttackCon.h"
#include "battle/stage/EnemyValues.h"
#include "battle/units/Damage.h"
#include "battle/units/SoldierObj.h"
#include "core/Core.h"

// What the stage driver does to a whole side at once: the player's skills, the spirit, and the bosses' strikes.
namespace ember {
namespace {

/// How far from its anchor an angel may land, in world units.
constexpr float kAngelScatter = 0.1f;

/// `side` is a copy, because the fallen leave the live list at once.
void StrikeAll(UnitList side, const std::string& power, const std::string& eff, std::string_view style) {
  for (const Ref<Obj>& unit : side) unit->dmg->TakeDamage(power, false, eff, style);
}

void StunAll(const UnitList& squad, float seconds) {
  for (const Ref<Obj>& soldier : squad) soldier->Stun(seconds);
}

/// A debuff goes by the name of the hero who is known for it.
void DebuffAll(const UnitList& squad, STAGETYPE debuff, float seconds) {
  for (const Ref<Obj>& soldier : squad) soldier->object().Get<SoldierObj>().GetSkillFromHero(debuff, seconds);
}

}  // namespace

// Each known name flips its flag. The area attack starts or stops at once, and StartFight reads
// isArea again for every fight; the other three act on the soldiers when switched on.
void LevelManager::SetSkill(const std::string& skill) {
  if (skill == "areaatk") {
    isArea = !isArea;
    return StartAreaAttck();
  }
  bool* isOn = skill == "powerup" ? &isPowerUp : skill == "shield" ? &isShied : skill == "speedup" ? &isSpeed : nullptr;
  if (!isOn) return;
  *isOn = !*isOn;
  if (*isOn) MakeSkillEff(skill);
}

void LevelManager::MakeSkillEff(const std::string& skill) {
  for (const Ref<Obj>& soldier : solList) soldier->object().Get<SoldierObj>().SetSkill(skill);
}

void LevelManager::StartAreaAttck() { isArea ? areaAtkObj->SetUp() : areaAtkObj->DisableArea(); }

// Leaves isArea as it is, so the next StartFight takes the attack up again.
void LevelManager::PauseAreaAttack() { areaAtkObj->PauseSkill(); }

void LevelManager::AreaAttack(const std::string& power) {
  if (isGameReady) StrikeAll(enemyList, power, "hit_0", "skill");
}

void LevelManager::SpiritAttack(const std::string& power, const std::string& eff, int number) {
  const int count = static_cast<int>(enemyList.size());
  if (!isGameReady || count == 0) return;
  // The draw asks for no more hits than there are enemies: a number of 5 against 3 enemies gives
  // 3.
  for (const int drawn : Lib::GetRandomInt(std::min(number, count), 0, count)) {
    const int left = static_cast<int>(enemyList.size());
    if (!isGameReady || left == 0) return;
    // A drawn index holds while nobody has fallen. With 3 enemies, index 2 would point past the
    // end after one death, so a new one is drawn from the 2 left.
    enemyList[left == count ? drawn : Lib::GetRanIntValue(0, left)]->dmg->TakeDamage(power, false, eff, "spirit");
  }
}

void LevelManager::Hero_0_Skill() { StunAll(solList, EnemyValues::SkillSeconds("hero_0", heroAngerLv)); }

void LevelManager::Hero_1_Skill() {
  DebuffAll(solList, STAGETYPE::hero_1, EnemyValues::SkillSeconds("hero_1", heroAngerLv));
}

void LevelManager::Hero_2_Skill() {
  // isGameReady is not asked, so a strike that lands between two anger levels still hurts the
  // squad.
  if (stageType != STAGETYPE::hero_2) return;
  StrikeAll(solList, EnemyValues::GetSkillVal("hero_2", heroAngerLv), "w_hit0", "enemy");
}

void LevelManager::Hero_4_Skill() {
  DebuffAll(solList, STAGETYPE::hero_4, EnemyValues::SkillSeconds("hero_4", heroAngerLv));
}

Vec3 LevelManager::GetAngelRanPos(int number) const {
  const Vec3 anchor = (number == 1 ? angel_pos_02 : number == 2 ? angel_pos_03 : angel_pos_01)->Position();
  // 0, 1 and 2 scatter around their own anchors; any other number gets the first anchor exactly.
  // Around x = 2 the landing lies between 1.9 and 2.1.
  if (number < 0 || number > 2) return anchor;
  return {anchor.x + Lib::GetRanValue(-kAngelScatter, kAngelScatter),
          anchor.y + Lib::GetRanValue(-kAngelScatter, kAngelScatter), 0};
}

void LevelManager::AngelSpeedDown(float cool) { DebuffAll(solList, STAGETYPE::hero_1, cool); }

void LevelManager::AngelPowerDwon(float cool) { DebuffAll(solList, STAGETYPE::hero_4, cool); }

void LevelManager::AngelStun(float cool) { StunAll(solList, cool); }

void LevelManager::DKnightAttack(bool isBreath, const std::string& eff) {
  if (!isGameReady) return;
  const Node powers = tables().json_Dungeon["dragon"][isBreath ? "breathpower" : "power"];
  StrikeAll(solList, powers[player().baseData.dragonClear].Text(), eff, "skill");
}

}  // namespace ember
