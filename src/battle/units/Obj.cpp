/*
 * Runs a unit as a state machine that its animation helps to drive. Kinds that override StartStage
 * begin a chase there; OnFixedStep then walks to the nearest target until ATTACK. From there the
 * rig's events take over: "hit" deals the damage, and "end" starts the next swing or, when the
 * target is lost, a new search. previousState holds the last request and state what was really
 * entered. Damage decides about death and asks for it through ChangeState. Units come from a pool,
 * so SetUp must start each life afresh.
 */
#include "battle/units/Obj.h"

#include <limits>

#include "battle/LevelManager.h"
#include "battle/units/Damage.h"
#include "battle/units/UnitSound.h"
#include "core/Core.h"
#include "engine/rig/Rig.h"
#include "engine/time/Clock.h"

namespace ember {
namespace {

constexpr float kReach = 0.8f;
constexpr float kReachAtDragon = 1.2f;

}  // namespace

void Obj::OnCreate() {
  dmg = object().Get<Damage>();
  sk = object().FindInChildren<Rig>();
  sk->OnEvent([this](const std::string& event) { HandleEvent(event); });
}

void Obj::OnSwitchOn() {
  Listen("gamecon", &Obj::ListenEvent);
  distance = level().stageType == STAGETYPE::DRAGON ? kReachAtDragon : kReach;
}

// The object lives again from its pool: nothing of this life may reach into the next.
void Obj::OnSwitchOff() {
  Unlisten("gamecon", &Obj::ListenEvent);
  ClearTimer(&Obj::EndStun);
  target = nullptr;
}

// A falling unit is in no list and beyond the reach of every hit, so a fight that starts while it falls leaves it be.
void Obj::ListenEvent(Object* /*sender*/, const std::string& payload) {
  if (payload == "startstage" && state != STATE::DEATH) StartStage();
}

void Obj::SetUpAsEnemy() {
  // A unit put away while idle would otherwise have its first request for IDLE refused as a
  // repeat.
  previousState = STATE::DEFAULT;
  ChangeState(STATE::IDLE);
  myType = "enemy";
  dmg->SetUp(unitStr.hp, "enemy");
}

bool Obj::TakeRequest(STATE ss) {
  // OnFixedStep asks for IDLE at every step without a target; refusing repeats keeps the motion
  // from starting over.
  if (ss == previousState) return false;
  previousState = ss;
  // Swing changes the rig's pace, which must not pass into the next motion.
  sk->timeScale = 1;
  return true;
}

void Obj::ChangeState(STATE ss) {
  if (!TakeRequest(ss)) return;
  const auto enter = [&](std::string_view motion, bool loop) {
    state = ss;
    PlayMotion(motion, loop);
  };
  switch (ss) {
    case STATE::IDLE:
      return enter("idle", true);
    case STATE::CHASE:
      return enter("walk", true);
    case STATE::START:
      return enter("start", true);
    case STATE::ATTACK:
      // Set before Attack, which may itself move on to IDLE or CHASE; set afterwards, it would
      // overwrite that.
      state = ss;
      return Attack();
    case STATE::DEATH:
      ClearTimer(&Obj::EndStun);
      if (state != ss) enter("death", false);
      return;
    case STATE::STUN:
      if (state != ss && !dmg->isDead) enter("stun", true);
      return;
    case STATE::DEFAULT:
      return;
  }
}

void Obj::PlayMotion(std::string_view motion, bool loop) {
  sk->Play(Lib::CombineString({unitStr.animNumber, motions_, motion}), loop);
}

Object& Obj::Figure() const { return sk->object(); }

void Obj::Stun(float cool) {
  if (dmg->isDead) return;
  ChangeState(STATE::STUN);
  SetTimer(&Obj::EndStun, cool);
}

void Obj::EndStun() {
  // Entering ATTACK checks the target again, so one that died during the stun is replaced.
  if (!dmg->isDead) ChangeState(target ? STATE::ATTACK : STATE::CHASE);
}

void Obj::OnFixedStep() {
  if (state == STATE::DEATH) return;
  if (!target) return ChangeState(STATE::IDLE);
  if (state != STATE::CHASE) return;
  // Chosen again at every step, so a walking unit turns to whoever is nearest now. An attacking
  // one keeps its target until that is lost.
  target = GetClosestTarget();
  // The list has run empty; at the next step the missing target sends the unit to IDLE.
  if (!target) return;
  const Vec2 goal = target->object().Position();
  // Taken before Approach, which may move the unit.
  const float ahead = goal.x - object().Position().x;
  Approach(goal);
  SetSpriteDirection(ahead);
}

void Obj::Approach(Vec2 goal) { DistanceTo(goal) < distance ? ChangeState(STATE::ATTACK) : StepTowards(goal); }

void Obj::StepTowards(Vec2 goal) {
  object().SetPosition({MoveTowards(object().Position(), goal, unitStr.moveSpeed * kFixedStep), 0});
}

float Obj::DistanceTo(Vec2 point) const { return glm::distance(Vec2(object().Position()), point); }

void Obj::SetSpriteDirection(float x) {
  float& scale = object().localScale.x;
  // Flips only when the signs differ: a scale of -1.5 with an x of 2 becomes 1.5, and an x of 0
  // keeps the facing.
  if (x * scale < 0) scale = -scale;
}

Obj* Obj::GetClosestTarget() {
  if (!targetList) return nullptr;
  const Vec3 here = object().Position();
  Obj* closest = nullptr;
  float least = std::numeric_limits<float>::max();
  for (const Ref<Obj>& candidate : *targetList) {
    const Vec3 way = candidate->object().Position() - here;
    // Squared distances sort like true ones and spare the root. At a tie the earlier one in the
    // list stays.
    if (const float squared = glm::dot(way, way); squared < least) {
      least = squared;
      closest = candidate.Get();
    }
  }
  return closest;
}

void Obj::ChaseClosest() {
  target = GetClosestTarget();
  if (target) ChangeState(STATE::CHASE);
}

void Obj::AttackInChase() {
  if (state != STATE::CHASE) return;
  target = GetClosestTarget();
  if (target && DistanceTo(target->object().Position()) < distance) ChangeState(STATE::ATTACK);
}

bool Obj::ReplaceLostTarget() {
  if (target && !target->dmg->isDead) return false;
  ChangeState(STATE::IDLE);
  StartStage();
  return true;
}

void Obj::Attack() {
  if (!ReplaceLostTarget()) Swing(unitStr.atkSpeed);
}

void Obj::Swing(float speed) {
  sk->timeScale = speed;
  PlayMotion(Lib::GetRanIntValue(0, 2) == 0 ? "atk_0" : "atk_1", false);
}

void Obj::HandleEvent(const std::string& event) {
  if (event == "hit") {
    PlayOneOf("hit", 3, 0.5f);
    GiveDamage(myType == "sol" ? "hit_0" : "hit_1");
  } else if (event == "a_hit") {
    audio().EffSound("arrowhit0");
    GiveDamage(event);
  } else if (event.starts_with("w_hit")) {
    PlayOneOf("magichit", 2, 1);
    GiveDamage(event);
  } else if (event == "end") {
    Attack();
  } else if (event == "death") {
    SetActive(false);
  } else if (event == "walk") {
    PlayOneOf("walk_", 2, 0.4f);
  }
}

void Obj::GiveDamage(const std::string& eff) {
  if (!target) return;
  const bool isCritical = Lib::RandomTrueFalse(unitStr.criRatio);
  // For a critical hit criPower stands in place of dmg; it is not added to it.
  target->dmg->TakeDamage(isCritical ? unitStr.criPower : unitStr.dmg, isCritical, eff, isCritical ? "enemy" : "sol");
}

}  // namespace ember
