/*
 * Runs one appearance of a tappable visitor, from switch-on until it has run off. Switching it on
 * resets its state and starts the stay timer, SetUp then places it, and OnFrame walks it from one
 * random point to the next. A catch or the timer leads to EndStay, which turns the walk towards
 * endPos; arriving there switches the object off.
 */
#include "battle/GoblinObj.h"

#include <cmath>

#include "battle/effects/FeildFont.h"
#include "core/Core.h"
#include "engine/rig/Rig.h"
#include "engine/time/Clock.h"
#include "engine/widgets/Control.h"
#include "mainscene/GManager.h"
#include "mainscene/missions/MissionUI.h"

namespace ember {
namespace {

constexpr const char* kWalk = "0_mon_walk";
constexpr const char* kHit = "0_mon_hit";
constexpr float kStaySeconds = 15;
constexpr float kFarewellSeconds = 0.3f;
constexpr float kRoamSpeed = 1;
constexpr float kRunSpeed = 3;
constexpr float kNearEnough = 0.1f;
constexpr float kYellowChance = 0.8f;
constexpr float kRoamOnChance = 0.9f;

struct Colour {
  const char* name;
  const char* skin;
};

// Yellow comes up in 80 of 100 draws on average; the second draw splits the other 20 evenly, 10
// for pur and 10 for red.
Colour DrawColour() {
  if (Lib::RandomTrueFalse(kYellowChance)) return {"yellow", "goblin_0"};
  return Lib::RandomTrueFalse(0.5f) ? Colour{"pur", "goblin_1"} : Colour{"red", "goblin_2"};
}

}  // namespace

void GoblinObj::OnCreate() {
  sk->OnEvent([this](const std::string& event) { HandleEvent(event); });
}

void GoblinObj::OnSwitchOn() {
  moveSpeed = kRoamSpeed;
  isMove = isMoveAway = false;
  coll->SetEnabled(true);
  const Colour colour = DrawColour();
  curSel = colour.name;
  sk->SetSkin(colour.skin);
  SetTimer(&GoblinObj::EndStay, kStaySeconds);
}

void GoblinObj::OnSwitchOff() {
  // The object can be switched off in mid-stay, as SetUpField may do for a dungeon, so both
  // pending steps go; otherwise the old timer could send off a later appearance.
  ClearTimer(&GoblinObj::EndStay);
  CancelCall(&GoblinObj::EndStay2);
}

void GoblinObj::SetUp() {
  object().SetPosition(RandomPoint());
  Say("touch!!", 0.6f);
  MoveSomeWhere();
}

Vec3 GoblinObj::RandomPoint() const {
  return {Lib::GetRanValue(upPos.x, downPos.x), Lib::GetRanValue(downPos.y, upPos.y), 0};
}

void GoblinObj::Say(const char* word, float height) const {
  ShowFieldText(word, object().Position() + Vec3(0, height, 0));
}

void GoblinObj::MoveSomeWhere() {
  destination = RandomPoint();
  sk->Play(kWalk, true);
  isMove = true;
}

void GoblinObj::DecideMoveOrNot() {
  const bool roamsOn = Lib::RandomTrueFalse(kRoamOnChance);
  coll->SetEnabled(!roamsOn);
  roamsOn ? MoveSomeWhere() : sk->Play(kWalk, true);
}

void GoblinObj::OnFrame() {
  if (!isMove) return;
  // A fixed step's worth in every frame, however long the frame took.
  const Vec3 position(MoveTowards(object().Position(), destination, moveSpeed * kFixedStep), 0);
  object().SetPosition(position);
  const Vec3 left = destination - position;
  // The sign of the scale follows the direction: with 2 units to go to the left and a scale of 1
  // the product is -2, so the scale becomes -1.
  if (float& facing = sk->object().localScale.x; left.x * facing < 0) facing = -facing;
  if (std::hypot(left.x, left.y) < kNearEnough) Arrive();
}

void GoblinObj::Arrive() {
  if (isMoveAway) return SetActive(false);
  destination = RandomPoint();
  coll->SetEnabled(true);
}

void GoblinObj::Catch() {
  isMove = false;
  coll->SetEnabled(false);
  // The hit's own end sends it off; running away in the middle of the hit would lose the loot.
  ClearTimer(&GoblinObj::EndStay);
  sk->Play(kHit, false);
  game().missionUI->UpdateData("goblin");
}

void GoblinObj::HandleEvent(const std::string& event) {
  if (event == "walk") audio().EffSound(Lib::RandomTrueFalse(0.5f) ? "walk_0" : "walk_1", 0.5f);
  if (event == "end") EndStay();
  if (event == "hit") {
    audio().EffSound("goblin_coins");
    game().OpenGoblinReward(curSel);
  }
}

// Reached from the timer or from the end of the hit. An untouched goblin is still moving and heads
// for endPos at roaming speed for the first 0.3 seconds; a caught one stands until EndStay2.
void GoblinObj::EndStay() {
  coll->SetEnabled(false);
  destination = endPos;
  isMoveAway = true;
  Say("bye!!", 0.5f);
  CallAfter(&GoblinObj::EndStay2, kFarewellSeconds);
}

void GoblinObj::EndStay2() {
  isMove = true;
  moveSpeed = kRunSpeed;
  sk->Play(kWalk, true);
}

}  // namespace ember
