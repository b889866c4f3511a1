/*
 * Runs two cycles side by side, the blows and the skill. For blows the hero chases its target
 * until within reach; the animation's "hit" event then deals damage and its "end" event starts the
 * next swing. The skill begins with ResetUp: a random wait leads to SkillEnd, which plays the
 * wind-up and schedules the next wait after a rest. Other animation events go to Cast, which calls
 * the level or starts an effect. Death and switching off break the skill cycle.
 */
#include "battle/dungeons/HeroObj.h"

#include "battle/LevelManager.h"
#include "battle/effects/EffSkel.h"
#include "battle/effects/FieldPool.h"
#include "battle/stage/EnemyValues.h"
#include "battle/units/Damage.h"
#include "battle/units/UnitSound.h"
#include "core/Core.h"
#include "engine/rig/Rig.h"

namespace ember {
namespace {

constexpr float kReach = 1;
constexpr float kAngerShowHeight = 0.2f;
constexpr float kIceHeight = -0.1f;
// Seconds of rest after a skill: past a lasting one's end, and after one that is over at once.
constexpr float kRestAfterDebuff = 2.5f;
constexpr float kShortRest = 0.1f;

float SkillSeconds(std::string_view hero) { return EnemyValues::SkillSeconds(hero, level().heroAngerLv); }

}  // namespace

void HeroObj::SetUp() {
  distance = kReach;
  targetList = &level().solList;
  SetUpAsEnemy();
  const bool isShowOff = unitStr.animNumber == "hero_3";
  // "hero_3" waits 1 to 2 seconds between skills, the others 3 to 5.
  minSkillCool = isShowOff ? 1 : 3;
  skillCool = isShowOff ? 2 : 5;
}

void HeroObj::LvAngerUp() {
  eff = TakeFromPool("herolveff", Above(object(), kAngerShowHeight));
  audio().EffSound("hero_lvup");
}

void HeroObj::ResetUp() {
  // SetSkillTimer leaves a running wait alone, so the old one must go first for a new one to be
  // drawn.
  ClearTimer(&HeroObj::SkillEnd);
  SetSkillTimer();
  dmg->SetUp(unitStr.hp, "enemy");
}

void HeroObj::OnSwitchOff() {
  Obj::OnSwitchOff();
  CancelCall(&HeroObj::SetSkillTimer);
  ClearTimer(&HeroObj::SkillEnd);
}

void HeroObj::ListenEvent(Object* /*sender*/, const std::string& payload) {
  if (payload == "startstage") StartStage();
  if (payload == "dunend" && eff) eff->SetActive(false);
  if (payload == "dunend" || payload == "heroend") SetActive(false);
}

void HeroObj::ChangeState(STATE ss) {
  if (ss == STATE::STUN || !TakeRequest(ss)) return;
  state = ss;
  if (ss == STATE::IDLE) PlayMotion("idle", true);
  if (ss == STATE::ATTACK) Attack();
  if (ss == STATE::DEATH) {
    PlayMotion("idle1", false);
    // A SetSkillTimer call still pending may start one more wait, but SkillEnd does nothing for a
    // dead hero.
    ClearTimer(&HeroObj::SkillEnd);
  }
}

// A hero keeps its target until that one falls.
void HeroObj::OnFixedStep() {
  if (state == STATE::DEATH) return;
  // With no target the hero idles; StartStage or a new target brings it out of that.
  if (!target) return ChangeState(STATE::IDLE);
  if (state != STATE::CHASE) return;
  const Vec2 goal = target->object().Position();
  StepTowards(goal);
  SetSpriteDirection(goal.x - object().Position().x);
  if (DistanceTo(goal) < distance) ChangeState(STATE::ATTACK);
}

void HeroObj::Attack() {
  // Called at the end of each swing too, so the target is checked anew before every blow. When
  // ReplaceLostTarget returns true, this swing is dropped.
  if (!target || ReplaceLostTarget()) return;
  sk->timeScale = unitStr.atkSpeed;
  PlayMotion("atk", false);
  audio().EffSound(unitStr.animNumber + "atk");
}

void HeroObj::HandleEvent(const std::string& event) {
  if (event == "hit") {
    PlayOneOf("hit", 3, 0.1f);
    GiveDamage("h_hit" + std::to_string(Lib::GetRanIntValue(0, 2)));
  } else if (event == "end") {
    // The skill animation comes through here as well, which takes the hero back to its blows.
    Attack();
  } else {
    Cast(event);
  }
}

void HeroObj::SetSkillTimer() {
  // The check keeps a late call from ResetUp's or SkillEnd's cycle from restarting a wait that is
  // already running.
  if (!IsTimerActive(&HeroObj::SkillEnd)) SetTimer(&HeroObj::SkillEnd, Lib::GetRanValue(minSkillCool, skillCool));
}

void HeroObj::SkillEnd() {
  if (state == STATE::DEATH || !GetClosestTarget()) return;
  PlayMotion("skill", false);
  PlayOneOf("hero_charge", 2, 1);
  // All three debuffs rest by the length of the stun.
  const bool isLasting = unitStr.animNumber != "hero_2" && unitStr.animNumber != "hero_3";
  // A stun of 4 seconds gives a rest of 6.5, and the random wait comes on top of that, so the
  // debuff has lifted before the next cast.
  cool = isLasting ? SkillSeconds("hero_0") + kRestAfterDebuff : kShortRest;
  // At most one call may be pending, or two cycles would overlap.
  CancelCall(&HeroObj::SetSkillTimer);
  CallAfter(&HeroObj::SetSkillTimer, cool);
}

void HeroObj::Cast(const std::string& skill) {
  if (skill == "hero_ef0") {
    audio().EffSound("hero_poweratk");
    level().Hero_0_Skill();
  } else if (skill == "hero_ef1") {
    audio().EffSound("hero_speeddown");
    level().Hero_1_Skill();
  } else if (skill == "hero_ef2") {
    // The ice strikes by an event of its own.
    audio().EffSound("hero_ice");
    MakeEff(skill, false, 0, Above(object(), kIceHeight));
  } else if (skill == "hero_ef4") {
    audio().EffSound("hero_shield");
    // The shield's effect loops for as long as the skill lasts; the ice above plays once.
    MakeEff(skill, true, SkillSeconds("hero_4"), object().Position());
    level().Hero_4_Skill();
  }
}

void HeroObj::MakeEff(std::string_view effect, bool isLoop, float tt, Vec3 pos) {
  Take<EffSkel>("ef_heroskill", pos).SetUp(effect, isLoop, tt);
}

void HeroObj::ChangableVal() {
  // Both values depend on myName and angerLv, so set those two first and call this again whenever
  // either changes.
  unitStr.dmg = GetPower();
  skillVal = GetSkillVal();
}

std::string HeroObj::GetPower() const { return EnemyValues::GetPower(myName, angerLv); }

std::string HeroObj::GetSkillVal() const { return EnemyValues::GetSkillVal(myName, angerLv); }

}  // namespace ember
