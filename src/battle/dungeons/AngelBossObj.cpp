/*
 * Runs the boss as a loop of timers and animation events. "startstage" begins a random wait, after
 * which the skill animation plays; its "skill" event casts one curse from the table through the
 * level. The curse's length then times the return to SetSkillTimer, which draws the next wait.
 * "stop" and switching off both clear the two timers, so the loop rests until another
 * "startstage".
 */
#include "battle/dungeons/AngelBossObj.h"

#include "battle/LevelManager.h"
#include "core/Core.h"
#include "engine/rig/Rig.h"

namespace ember {
namespace {

constexpr float kShortestWait = 3;
constexpr float kLongestWait = 8;

// One row ties a curse's sound to its table key and to the level's method, so a new curse needs a
// row here and no new branch.
struct Curse {
  const char* sound;
  /// The table's list of seconds, by angel level.
  const char* times;
  void (LevelManager::*cast)(float);
};

constexpr Curse kCurses[] = {
    {"angel_powerdown", "powerdowntime", &LevelManager::AngelPowerDwon},
    {"angel_speeddown", "speeddowntime", &LevelManager::AngelSpeedDown},
    {"arcangel", "stuntime", &LevelManager::AngelStun},
};

}  // namespace

void AngelBossObj::OnCreate() {
  sk->OnEvent([this](const std::string& event) { HandleEvent(event); });
}

void AngelBossObj::OnSwitchOn() {
  Listen("gamecon", &AngelBossObj::ListenEvent);
  Idle();
}

void AngelBossObj::OnSwitchOff() {
  Unlisten("gamecon", &AngelBossObj::ListenEvent);
  Stop();
}

void AngelBossObj::ListenEvent(Object* /*sender*/, const std::string& payload) {
  if (payload == "startstage") StartStage();
  if (payload == "stop") Stop();
}

void AngelBossObj::HandleEvent(const std::string& event) {
  if (event == "skill") SkillActive();
  if (event == "end") Idle();
}

void AngelBossObj::StartStage() {
  isReady = true;
  SetSkillTimer();
}

// A cast under way is broken off too, so that no curse lands once the fight is over.
void AngelBossObj::Stop() {
  isReady = false;
  ClearTimer(&AngelBossObj::SetSkillTimer);
  ClearTimer(&AngelBossObj::SkillOn);
  Idle();
}

void AngelBossObj::Idle() { sk->Play("99_mon_idle", true); }

void AngelBossObj::SetSkillTimer() {
  Idle();
  SetTimer(&AngelBossObj::SkillOn, Lib::GetRanValue(kShortestWait, kLongestWait));
}

void AngelBossObj::SkillOn() {
  // The animation's own events carry on from here: "skill" casts the curse and "end" returns to
  // the idle loop.
  if (isReady) sk->Play("99_mon_skill", false);
}

void AngelBossObj::SkillActive() {
  const Curse& curse = kCurses[Lib::GetRanIntValue(0, std::size(kCurses))];
  const float seconds = tables().json_Dungeon["angel"][curse.times][level().angelLv].Float();
  audio().EffSound("arcangel");
  audio().EffSound(curse.sound);
  (level().*curse.cast)(seconds);
  // The next wait is drawn once the curse has run out: a curse of 4 seconds is followed by 3 to 8
  // more.
  SetTimer(&AngelBossObj::SetSkillTimer, seconds);
}

}  // namespace ember
