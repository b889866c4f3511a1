/*
 * Adds to Obj's loop what soldiers have of their own: skills, debuffs and the carve of the sword.
 * SetUp works out the boosted power and speed in advance, and Attack and GiveDamage then choose
 * between plain and boosted values by the field's flags. A hit passes through a fixed chain:
 * target check, carve roll, critical roll, carve effect, power debuff and at last the target's
 * Damage. Debuffs are flags that GetSkillFromHero sets, and that both SetUp and SetSkill clear.
 */
#include "battle/units/SoldierObj.h"

#include "battle/LevelManager.h"
#include "battle/effects/EffSkel.h"
#include "battle/effects/FeildFont.h"
#include "battle/effects/FieldPool.h"
#include "battle/units/Damage.h"
#include "battle/units/UnitSound.h"
#include "core/Core.h"
#include "economy/StatManager.h"
#include "engine/rig/Rig.h"

namespace ember {
namespace {

// Heights above the feet.
constexpr float kCarvePictureHeight = 0.05f;
constexpr float kCarveTextHeight = 0.5f;
constexpr float kDebuffTextHeight = 0.3f;

struct SkillPicture {
  std::string_view skill;
  const char* pool;
  std::string_view animation;
};

constexpr SkillPicture kSkillPictures[] = {
    {"powerup", "ef_angel", "s_power"}, {"speedup", "ef_angel", "s_speed"}, {"shield", "ef_angel", "s_shield"},
    {"angel_1", "ef_angel", "angel_1"}, {"angel_2", "ef_angel", "angel_2"}, {"speeddown", "ef_heroskill", "hero_ef1"},
};

// The rate counts in 1/10,000: 200 raised by 1500 gives 230.
std::string RaisedBy(const std::string& amount, const std::string& rate) {
  return Lib::PlusBiginteger(amount, Lib::CalPercentageToValue_Rate(amount, rate));
}

bool CanStunIn(STAGETYPE stage) { return !qzLib::IsHeroStage(stage) && stage != STAGETYPE::DRAGON; }

}  // namespace

void SoldierObj::SetUp() {
  previousState = STATE::DEFAULT;
  isSpeedDebuff = isPowerDebuff = false;
  ChangeState(STATE::START);
  sk->SetSkin(unitStr.skinName);
  myType = "sol";
  targetList = &level().enemyList;
  dmg->SetUp(unitStr.hp, "soldier");
  // Reads the sword's number back out of the skin name: "17_sword" gives 17.
  aniNum = Lib::ToInt(unitStr.skinName.substr(0, unitStr.skinName.find('_')));
  SetUpSkillData();
  SetUpCarve();
}

void SoldierObj::SetUpSkillData() {
  if (const Skill& power = player().Dic_skill.at("powerup"); power.sk_Lv > 0) {
    // Worked out from unitStr and not from the last result, so calling this again does not pile up
    // the bonus.
    norSkillPower = RaisedBy(unitStr.dmg, power.sk_Val);
    criSkillPower = RaisedBy(unitStr.criPower, power.sk_Val);
  }
  if (const Skill& speed = player().Dic_skill.at("speedup"); speed.sk_Lv > 0) {
    skillSpeed = unitStr.atkSpeed + unitStr.atkSpeed * Lib::ToFloat(speed.sk_Val) / Lib::kFullRate;
  }
}

void SoldierObj::ListenEvent(Object* /*sender*/, const std::string& payload) {
  if (state == STATE::DEATH) return;
  if (payload == "startstage") StartStage();
  if (payload == "stop") ChangeState(STATE::IDLE);
}

// The base class's "a_hit" and "w_hit" events are not passed on, so they do nothing for a soldier.
void SoldierObj::HandleEvent(const std::string& event) {
  if (event == "hit") {
    GiveDamage("hit_0");
    PlayOneOf("sw_", 3, 0.3f);
  } else if (event == "walk") {
    PlayOneOf("walk_", 2, 0.5f);
  } else if (event == "end" || event == "death") {
    Obj::HandleEvent(event);
  }
}

bool SoldierObj::CheckDistance() const { return target && DistanceTo(target->object().Position()) < distance; }

// In the angel stage a target out of reach is chased again, both before a swing and before its hit
// lands. A swing begun within reach can therefore end without damage.
bool SoldierObj::FollowAngel() {
  if (level().stageType != STAGETYPE::ANGEL || CheckDistance()) return false;
  ChangeState(STATE::CHASE);
  return true;
}

void SoldierObj::Attack() {
  // FollowAngel takes a missing target for one out of reach, so the search for a new one must come
  // first.
  if (ReplaceLostTarget() || FollowAngel()) return;
  const float speed = level().isSpeed ? skillSpeed : unitStr.atkSpeed;
  Swing(isSpeedDebuff ? speed / 2 : speed);
}

void SoldierObj::GiveDamage(const std::string& eff) {
  if (!target || FollowAngel()) return;
  const LevelManager& field = level();
  const bool carveFires = carve.kind != SwordCarve::Kind::None && field.stageType != STAGETYPE::METER &&
                          Lib::RandomTrueFalse_3_withPercent(carve.carveRatio);
  if (carveFires) MakeCarveEff();
  // A stun replaces the hit, and a carveVal of 150 makes it last 1.5. In hero and dragon stages
  // the carve still shows, but the ordinary hit follows.
  if (carveFires && carve.kind == SwordCarve::Kind::Stun && CanStunIn(field.stageType)) {
    return target->Stun(Lib::ToFloat(carve.carveVal) / 100);
  }

  const bool isCritical = Lib::RandomTrueFalse(unitStr.criRatio);
  std::string hit =
      field.isPowerUp ? (isCritical ? criSkillPower : norSkillPower) : (isCritical ? unitStr.criPower : unitStr.dmg);
  // The carve works on the full hit, and the debuff then halves the result: 200 raised by half is
  // 300, and 150 lands.
  if (carveFires) hit = ApplyCarve(hit, isCritical);
  if (isPowerDebuff) hit = Lib::DevideBiginteger(hit, "2");
  target->dmg->TakeDamage(hit, isCritical, eff, "enemy");
}

std::string SoldierObj::ApplyCarve(const std::string& hit, bool isCritical) {
  using enum SwordCarve::Kind;
  if (carve.kind == Power) return RaisedBy(hit, carve.carveVal);
  if (carve.kind == Gold) data().PlusReward("gold", Lib::CalPercentageToValue_Rate(stats().GetGold(), carve.carveVal));
  if (carve.kind == Hp) {
    std::string heal = Lib::CalPercentageToValue_Rate(hit, carve.carveVal);
    // A share that comes to 0 still heals 1, except at a critical hit.
    if (heal == "0" && !isCritical) heal = "1";
    const std::string missing = Lib::MinusBiginteger(dmg->totalHp, dmg->hp);
    // AddHp has no cap, so the heal is capped here: with 95 of 100 left, a heal of 8 adds only 5.
    dmg->AddHp(Lib::CompareTwoFigures(missing, heal) ? heal : missing);
  }
  if (carve.kind == Kill && level().stageType == STAGETYPE::NOR && dmg->UnderPerOfHp(carve.carveVal)) {
    KillEff();
    return dmg->hp;
  }
  return hit;
}

// The last-stand carve shows only when it takes effect.
void SoldierObj::MakeCarveEff() {
  if (carve.kind != SwordCarve::Kind::Kill) ShowCarve();
}

void SoldierObj::ShowCarve() {
  if (!carve.picture.empty()) {
    Take<EffSkel>("ef_angel", Above(Figure(), kCarvePictureHeight), &Figure()).SetUp(carve.picture);
  }
  ShowFieldText(carve.carveTxt, Above(Figure(), kCarveTextHeight));
}

void SoldierObj::SetSkill(const std::string& skill) {
  // Any skill lifts both debuffs, whichever it is.
  isSpeedDebuff = isPowerDebuff = false;
  if (skill == "powerup" || skill == "speedup") SetUpSkillData();
  MakeEff(skill, false, 0);
}

// A skill that has no row in kSkillPictures shows nothing.
void SoldierObj::MakeEff(std::string_view skill, bool isLoop, float cool) {
  for (const SkillPicture& picture : kSkillPictures) {
    if (picture.skill != skill) continue;
    Take<EffSkel>(picture.pool, Figure().Position(), &Figure()).SetUp(picture.animation, isLoop, cool);
  }
}

// The stage type passed in names the debuff, not the running stage: hero_1 slows, hero_4 weakens,
// and other values do nothing. The angel stage uses the same two with pictures of its own.
void SoldierObj::GetSkillFromHero(STAGETYPE st, float tt) {
  if (level().stageType == STAGETYPE::NOR) return;
  const bool isFromAngel = level().stageType == STAGETYPE::ANGEL;
  if (st == STAGETYPE::hero_1) {
    isSpeedDebuff = true;
    SetTimer(&SoldierObj::DebuffSpeedEnd, tt);
    MakeEff(isFromAngel ? "angel_1" : "speeddown", true, tt);
    ShowFieldText("slow", Above(Figure(), kDebuffTextHeight));
  } else if (st == STAGETYPE::hero_4) {
    isPowerDebuff = true;
    SetTimer(&SoldierObj::DebuffPowerEnd, tt);
    if (!isFromAngel) return;
    MakeEff("angel_2", true, tt);
    ShowFieldText("power down", Above(Figure(), kDebuffTextHeight));
  }
}

}  // namespace ember
