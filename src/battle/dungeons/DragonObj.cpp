/*
 * Drives the knight from his walk in to his timed attacks. SetUp puts him at the start point in
 * CHASE, and the fixed step moves him to the end point, where the countdown starts. When it runs
 * out, OnFrame asks for ATTACK, and Attack picks one of three animations and restarts the count.
 * The blow itself, or the call to the dragon, comes from that animation's events.
 */
#include "battle/dungeons/DragonObj.h"

#include "battle/LevelManager.h"
#include "battle/dungeons/DDragonObj.h"
#include "battle/effects/EffSkelDragon.h"
#include "battle/effects/FieldPool.h"
#include "core/Core.h"
#include "engine/rig/Rig.h"
#include "engine/time/Clock.h"

namespace ember {
namespace {

constexpr float kArrivalDistance = 0.3f;
constexpr float kFirstPause = 5;
/// Seconds from the start of each attack to the next; the last one calls the dragon.
constexpr float kPauseAfter[] = {6, 6, 10};

}  // namespace

void DragonObj::SetUp() {
  isArrived = false;
  // This does not count down during the walk, because isCoolTime turns true on arrival; the first
  // attack comes 5 seconds after that.
  atkTimer = kFirstPause;
  unitStr.moveSpeed = movespeed;
  targetList = &level().solList;
  sk->SetSkin(unitStr.skinName);
  object().SetPosition(startPos->Position());
  SetUpAsEnemy();
  ChangeState(STATE::CHASE);
}

void DragonObj::OnSwitchOff() {
  isCoolTime = false;
  Obj::OnSwitchOff();
  if (drObj) drObj->SetActive(false);
}

void DragonObj::ChangeState(STATE ss) {
  // The knight cannot be stunned, and a state that TakeRequest refuses changes nothing.
  if (ss == STATE::STUN || !TakeRequest(ss)) return;
  state = ss;
  if (ss == STATE::IDLE) sk->Play("idle", true);
  if (ss == STATE::CHASE) sk->Play("walk", true);
  if (ss == STATE::ATTACK) Attack();
  if (ss == STATE::DEATH) {
    isCoolTime = false;
    sk->Play("death", false);
  }
}

void DragonObj::OnFixedStep() {
  if (state != STATE::CHASE) return;
  const Vec2 goal = endPos->Position();
  if (DistanceTo(goal) >= kArrivalDistance) return StepTowards(goal);
  ChangeState(STATE::IDLE);
  // From here on hits count and the attack clock runs.
  isArrived = isCoolTime = true;
  level().SetDragon_03();
}

void DragonObj::OnFrame() {
  // The order matters: while isCoolTime is false the subtraction is skipped, so the timer stands
  // still.
  if (!isCoolTime || (atkTimer -= frameClock().delta) > 0) return;
  // Cleared before the request, because Attack sets it again for the next pause.
  isCoolTime = false;
  ChangeState(STATE::ATTACK);
}

void DragonObj::Attack() {
  if (!level().isGameReady) return ChangeState(STATE::IDLE);
  const int attack = Lib::GetRanIntValue(0, std::size(kPauseAfter));
  sk->timeScale = unitStr.atkSpeed;
  sk->Play("atk_" + std::to_string(attack), false);
  audio().EffSound("dhit_" + std::to_string(attack));
  // The index that names the animation and the sound also picks the pause: attack 2 plays "atk_2"
  // and "dhit_2" and waits 10 seconds.
  atkTimer = kPauseAfter[attack];
  isCoolTime = true;
}

void DragonObj::HandleEvent(const std::string& event) {
  if (event == "dragon") {
    drObj->Breath();
  } else if (event.starts_with("khit")) {
    level().DKnightAttack(false, event);
    audio().EffSound(event);
  } else if (event == "end") {
    ChangeState(STATE::IDLE);
  }
}

void DamageDragon::TakeDamage(const std::string& dmg, bool isCritical, const std::string& effName,
                              std::string_view type) {
  if (!obj->isArrived) return;
  Damage::TakeDamage(dmg, isCritical, effName, type);
  Take<EffSkelDragon>("dragoneff", object().Position()).SetUp("kshield", object().order + 1);
}

}  // namespace ember
