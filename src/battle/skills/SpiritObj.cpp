/*
 * Alternates between a charge of 15 seconds and a strike of 10, counted down in OnFrame. The
 * damage itself comes from the rig: its hit events during the animation call the level's
 * SpiritAttack. SetUp may run again at any time, on switching on or on a level gained, and leaves
 * a running phase as it is.
 */
#include "battle/skills/SpiritObj.h"

#include <algorithm>

#include "battle/LevelManager.h"
#include "core/Core.h"
#include "economy/StatManager.h"
#include "engine/rig/Rig.h"
#include "engine/time/Clock.h"
#include "engine/widgets/ProgressBar.h"

namespace ember {
namespace {

constexpr float kChargeSeconds = 15;
constexpr float kStrikeSeconds = 10;
constexpr int kLevelsPerLook = 25;
constexpr int kLastLook = 4;

int SpiritLevel() { return player().SpiritData.sp_Lv; }

}  // namespace

void SpiritObj::OnCreate() {
  sk->OnEvent([this](const std::string& event) { HandleEvent(event); });
}

// Levels gained during a dungeon went unheard.
void SpiritObj::OnSwitchOn() {
  Listen("ev_UIItem", &SpiritObj::Listner);
  SetUp();
}

void SpiritObj::SetUp() {
  if (level().stageType != STAGETYPE::NOR || SpiritLevel() == 0) return Show(false);
  SetUpFromLeve();
}

void SpiritObj::SetUpFromLeve() {
  Show(true);
  // A strike in progress goes on; starting a charge here would cut it off, as OnFrame looks at
  // isCool first.
  if (!isAtk) SetTimes();
  power = stats().GetSpiritPower();
  // Level 60 gives look 2; from level 100 on it stays at 4.
  const int look = std::min(SpiritLevel() / kLevelsPerLook, kLastLook);
  // The animation restarts only for a new look. As animNum begins at -1, the first call gets
  // through.
  if (std::exchange(animNum, look) != look) ShowPhase();
}

void SpiritObj::Show(bool isShown) {
  sk->SetActive(isShown);
  slider->SetActive(isShown);
}

void SpiritObj::SetTimes() {
  // The exchange sets the flag and tells whether it was set before, so a second call does not
  // refill the charge.
  if (!std::exchange(isCool, true)) curCool = kChargeSeconds;
}

std::string SpiritObj::GetPower() const { return Lib::CalPercentOfValue(stats().GetSpiritPower(), SpiritLevel() * 10); }

void SpiritObj::OnFrame() {
  if (isCool) {
    curCool -= frameClock().delta;
    // The bar fills while charging, 0.2 after 3 of the 15 seconds, and empties during the strike.
    slider->SetValue(1 - curCool / kChargeSeconds);
    if (curCool <= 0) CoolEnd();
  } else if (isAtk && !isPause) {
    curAtkTimer -= frameClock().delta;
    slider->SetValue(curAtkTimer / kStrikeSeconds);
    if (curAtkTimer <= 0) AtkEnd();
  }
}

void SpiritObj::CoolEnd() {
  power = stats().GetSpiritPower();
  isCool = false;
  isAtk = true;
  curAtkTimer = kStrikeSeconds;
  ShowPhase();
}

void SpiritObj::AtkEnd() {
  isAtk = false;
  SetTimes();
  ShowPhase();
}

void SpiritObj::ShowPhase() {
  frontSpr->color = isAtk ? atkCol : coolCol;
  // A paused strike keeps its colour but plays the idle animation, for look 2 "2_dark_idle".
  sk->Play(std::to_string(animNum) + (isAtk && !isPause ? "_dark_atk" : "_dark_idle"), true);
}

void SpiritObj::Listner(Object* /*sender*/, const std::string& word) {
  if (word == "splvup") {
    SetUp();
  } else if (word == "skillstop" || word == "skillrestart") {
    isPause = word == "skillstop";
    if (isAtk) ShowPhase();
  }
}

// The digit that ends the event's name is the look; each look strikes one enemy more.
void SpiritObj::HandleEvent(const std::string& event) {
  if (!event.starts_with("d_hit")) return;
  // Reads a single character, which is enough while looks stay below 10.
  const int look = event.back() - '0';
  power = stats().GetSpiritPower();
  level().SpiritAttack(power, event, look + 1);
  audio().EffSound("dark_ef" + std::to_string(look), 0.5f);
}

}  // namespace ember
