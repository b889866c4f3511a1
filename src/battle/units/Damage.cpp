/*
 * Keeps a unit's hit points as big-number text and takes a hit all the way from shield to death.
 * TakeDamage softens the hit, Lose books it and reports it through "stagecon" events, and then the
 * number and the spark are shown. A killing hit also takes the unit off the field before its own
 * ChangeState lets it fall. SetUp must run for every new life, since it clears isDead.
 */
#include "battle/units/Damage.h"

#include "battle/LevelManager.h"
#include "battle/effects/DmgFont.h"
#include "battle/effects/EffSkel.h"
#include "battle/effects/EffSkelDragon.h"
#include "battle/effects/FieldPool.h"
#include "battle/units/Obj.h"
#include "core/Core.h"
#include "core/lib/StringMoneyChanger.h"

namespace ember {
namespace {

constexpr float kHalfBodyWidth = 0.1f;

/// Bosses are tall, and their numbers start higher.
float NumberHeight(STAGETYPE stage) {
  if (stage == STAGETYPE::DRAGON) return Lib::GetRanValue(1.1f, 1.3f);
  return qzLib::IsHeroStage(stage) ? 1.1f : 0.7f;
}

std::string AfterShield(const std::string& dmg) {
  return Lib::MinusBiginteger(dmg, Lib::CalPercentageToValue_Rate(dmg, player().Dic_skill.at("shield").sk_Val));
}

}  // namespace

void Damage::OnCreate() { ob = object().Find<Obj>(); }

void Damage::SetUp(const std::string& total, std::string_view type) {
  isDead = false;
  hp = totalHp = total;
  myType = type;
}

void Damage::TakeDamage(const std::string& dmg, bool isCritical, const std::string& effName, std::string_view type) {
  if (isDead) return;
  const LevelManager& field = level();
  // The type here is "soldier" or "enemy", while Obj::myType says "sol" for a soldier.
  const bool isSoldier = myType != "enemy";
  const std::string amount = isSoldier && field.isShied ? AfterShield(dmg) : dmg;
  Lose(amount);

  // Runs after Lose, so at a killing hit the unit is already dead here.
  if (onHit) onHit();
  if (isSoldier && field.stageType == STAGETYPE::DRAGON) {
    return Take<EffSkelDragon>("dragoneff", HitPoint()).SetUp(effName, object().order + 1);
  }
  if (!isSoldier || !qzLib::IsHeroStage(field.stageType)) MakeFont(amount, isCritical, type);
  MakeEff(effName);
}

void Damage::Lose(const std::string& amount) {
  // An equal hit is not enough: 100 on 100 leaves 0 and the unit alive, and a further hit of 1
  // kills.
  isDead = !Lib::CompareTwoFigures(hp, amount);
  // Built before hp changes and capped at what was left, so that no bar loses more than the unit
  // had: a hit of 130 on 100 reports 100.
  std::string payload = myType + "_" + (isDead ? hp : amount);
  hp = Lib::MinusBiginteger(hp, amount);
  Raise("stagecon", std::move(payload));
  if (!isDead) return;
  Raise("stagecon", "dead");
  level().RemoveObj(*ob);
  ob->ChangeState(STATE::DEATH);
}

void Damage::AddHp(const std::string& val) {
  if (isDead) return;
  hp = Lib::PlusBiginteger(hp, val);
  level().AddSolHp(val);
}

bool Damage::UnderPerOfHp(const std::string& per) const {
  // With a total of 2000, a share of 1000 comes to 200: 199 left is under it, 200 is not.
  return !Lib::CompareTwoFigures(hp, Lib::CalPercentageToValue_Rate(totalHp, per));
}

void Damage::MakeFont(const std::string& amount, bool isCritical, std::string_view type) {
  const std::string figure = StringMoneyChanger::ToStringMoney(amount);
  const Vec3 start = Above(ob->Figure(), NumberHeight(level().stageType));
  Take<DmgFont>("dmgfont", start).SetUp(isCritical ? "CRITICAL\n" + figure : figure, start, isCritical, type);
}

void Damage::MakeEff(const std::string& eff) { Take<EffSkel>("ef_hit0", HitPoint()).SetUp(eff); }

Vec3 Damage::HitPoint() const {
  const STAGETYPE stage = level().stageType;
  if (stage == STAGETYPE::DRAGON) return PointOnBody(0.3f, 0.8f);
  return qzLib::IsHeroStage(stage) ? PointOnBody(0.4f, 0.7f) : PointOnBody(0.1f, 0.3f);
}

Vec3 Damage::PointOnBody(float lowest, float highest) const {
  const float aside = Lib::GetRanValue(-kHalfBodyWidth, kHalfBodyWidth);
  return ob->Figure().Position() + Vec3(aside, Lib::GetRanValue(lowest, highest), 0);
}

}  // namespace ember
