/*
 * Runs a cool-down that ends by raising ev_Production and starts again when ev_UIItem answers with
 * the same action name. isReady and isReadyToTimer take turns: TimeStart swaps the first for the
 * second, and TimesUpActive clears both until the answer comes. During the boost a short fixed
 * count replaces the normal one.
 */
#include "economy/auto/ActiveSkillItem.h"

#include "core/sound/AudioManager.h"
#include "economy/ProductionManager.h"
#include "engine/time/Clock.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"

namespace ember {
namespace {

constexpr float kBurningSeconds = 0.2f;

}  // namespace

void ActiveSkillItem::SetUp(std::string_view icon, float seconds, const std::string& action) {
  spr_Front->SetSprite(icon);
  spr_Back->SetSprite(icon);
  stat = action;
  previousTime = cool = seconds;
  isReady = true;
  Switch(true);
  // A widget set up during the boost may have missed the event that announced it.
  if (workshop().isBuringMode) BurningStart();
}

void ActiveSkillItem::ChangeSetUp(float seconds) {
  // During the boost every count is the boost's; its end counts afresh from the workshop's times, which know of it.
  if (isBuring) return;
  // With 10 seconds before, 8 now and 6 left, 4 remain.
  interval -= previousTime - seconds;
  previousTime = cool = seconds;
}

void ActiveSkillItem::OnOff() {
  if (isBuring) return;
  audio().EffSound("btn");
  Switch(!isOn);
  if (isOn) workshop().CheckAutoActions();
}

void ActiveSkillItem::Switch(bool on) {
  isOn = on;
  lb_OnOff->SetText(on ? "ON" : "OFF");
  lockIcon->SetActive(!on);
  // The action may have been performed while the widget was off.
  TimeStart();
}

void ActiveSkillItem::TimeStart() {
  if (isBuring) total = cool = interval = kBurningSeconds;
  if (!isOn || !isReady || isReadyToTimer) return;
  isReady = false;
  isReadyToTimer = true;
  total = interval = cool;
}

void ActiveSkillItem::OnFrame() {
  if (!isOn || !isReadyToTimer) return;
  interval -= frameClock().delta;
  slider->SetValue(interval / total);
  if (interval <= 0) TimesUpActive();
}

void ActiveSkillItem::TimesUpActive() {
  // Both flags fall before the event goes out, or an answer given during Raise would be wiped out.
  isReadyToTimer = false;
  isReady = false;
  Raise("ev_Production", stat);
}

void ActiveSkillItem::Listner(Object*, const std::string& word) {
  if (word == stat) {
    isReady = true;
    TimeStart();
  } else if (word == "buring") {
    BurningStart();
  } else if (word == "buringend") {
    BurningEnd();
  }
}

void ActiveSkillItem::BurningStart() {
  isBuring = true;
  total = cool = interval = kBurningSeconds;
  Switch(true);
}

void ActiveSkillItem::BurningEnd() {
  isBuring = false;
  // The workshop must have reloaded its times for the end of the boost before this runs.
  total = cool = interval = stat == "AUTOCOMPOSE" ? workshop().autoComposeTime : workshop().autoProduction;
}

}  // namespace ember
