/*
 * Keeps the run's countdown of 120 seconds beside the HP bar. SetUp starts the clock once per run,
 * "stop" pauses it and "startstage" lets it go on, so that later set-ups find it and leave it
 * alone. Leaving the dungeon, clearing the angels or switching off discards it, and running out
 * ends the fight through the level.
 */
#include "battle/dungeons/AngelEnergyUI.h"

#include "battle/LevelManager.h"
#include "core/lib/TimeText.h"
#include "engine/widgets/Label.h"

namespace ember {
namespace {

constexpr float kRunSeconds = 120;

}  // namespace

void AngelEnergyUI::OnSwitchOn() {
  EnergyUi::OnSwitchOn();
  Listen("gamecon", &AngelEnergyUI::ListenEvent);
  ShowTime(kRunSeconds);
}

void AngelEnergyUI::OnSwitchOff() {
  EnergyUi::OnSwitchOff();
  Unlisten("gamecon", &AngelEnergyUI::ListenEvent);
  ClearClock();
}

void AngelEnergyUI::SetUp(const std::string& total) {
  EnergyUi::SetUp(total);
  SetTimer();
}

void AngelEnergyUI::SetTimer() {
  // The exchange sets the flag and tells its old value in one step, so a second set-up cannot
  // restart the clock.
  if (!std::exchange(hasClock_, true)) Component::SetTimer(&AngelEnergyUI::TimesUp, kRunSeconds);
}

void AngelEnergyUI::ListenEvent(Object* /*sender*/, const std::string& payload) {
  if (payload == "startstage" || payload == "stop") PauseTimer(&AngelEnergyUI::TimesUp, payload == "stop");
  if (payload == "exitdungeon" || payload == "clearallangel") ClearClock();
}

void AngelEnergyUI::ClearClock() {
  hasClock_ = false;
  ClearTimer(&AngelEnergyUI::TimesUp);
}

void AngelEnergyUI::OnFixedStep() {
  if (hasClock_) ShowTime(TimerRemaining(&AngelEnergyUI::TimesUp));
}

void AngelEnergyUI::ShowTime(float seconds) {
  const int second = static_cast<int>(seconds);
  // The label is written when the whole second changes, not at every step: 118.9 and 118.2 both
  // count as 118.
  if (std::exchange(shownSecond_, second) != second) lb_Timer->SetText(qzLib::Lib::FloatToTime(seconds));
}

void AngelEnergyUI::TimesUp() {
  ClearClock();
  Raise("gamecon", "stop");
  level().AngelEnd();
}

}  // namespace ember
