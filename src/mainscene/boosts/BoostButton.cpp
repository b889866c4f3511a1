/*
 * Takes a boost button through its cycle: a tap leads to an ad, the reward switches the boost on,
 * and one countdown times the boost and a second one the cool-down. isTimeRuning spans both and
 * blocks taps, while isCoolTime marks the second part. Derived classes supply the switch itself
 * and may refuse a tap.
 */
#include "mainscene/boosts/BoostButton.h"

#include <algorithm>

#include "core/Core.h"
#include "engine/time/Clock.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "mainscene/GManager.h"
#include "mainscene/boosts/AdRewards.h"
#include "mainscene/missions/MissionUI.h"
#include "mainscene/tutorial/TutorialCon.h"
#include "ui/layers/UI_P_05.h"

namespace ember {

void BoostButton::Listner(Object*, const std::string& word) { isAdReady_ = word == "ready"; }

void BoostButton::ClickThis() {
  audio().EffSound("btn");
  // The order matters because RequireUse and RequireNetwork may show a message: they are asked
  // only when the tutorial and the timer allow a tap. The ad test is last, so a player who is
  // offline hears about the network first.
  if (!TutorialCon::HasEnded() || isTimeRuning || !RequireUse() || !RequireNetwork() || !isAdReady_) return;
  const auto trade = [this] { GrantForAd([this] { Grant(); }); };
  IsAdFree() ? trade() : UI_P_05::Get().OpenYes(CommonText(terms_.question), trade);
}

void BoostButton::Grant() {
  // The question may have been asked again in the moment between an ad's end and its reward.
  if (isTimeRuning) return;
  game().missionUI->UpdateData(terms_.missionWord);
  SetBoost(true);
  StartRoutine(Countdown(terms_.total, true));
}

Routine BoostButton::Countdown(float duration, bool isActiveTimer) {
  isTimeRuning = true;
  for (double elapsed = 0; elapsed <= duration;) {
    slider->SetValue(static_cast<float>(1 - elapsed / duration));
    elapsed += frameClock().delta;
    // The label is rewritten only when the whole second changes. A 600-second boost reads 599
    // after its first short frame, and the clamp keeps a long last frame from going below 0.
    if (const int left = std::max(0, static_cast<int>(duration - elapsed)); left != shownSeconds_) {
      shownSeconds_ = left;
      lb_Timer->SetText(Lib::FloatToTime(static_cast<float>(left)));
    }
    co_await kNextFrame;
  }
  isActiveTimer ? EndTimer() : CoolTimerEnd();
}

void BoostButton::EndTimer() {
  SetBoost(false);
  isCoolTime = true;
  StartRoutine(Countdown(terms_.totalCool, false));
  lb_Timer->SetText(CommonText("readycool"));
  // The seconds left are never -1, so the countdown's next step is sure to write the time over the
  // caption.
  shownSeconds_ = -1;
}

void BoostButton::CoolTimerEnd() {
  // Taps are accepted again from here on. OnFirstFrame calls this too, to give the button its idle
  // look.
  isCoolTime = isTimeRuning = false;
  slider->SetValue(0);
  const Node caption = lang()["common"][terms_.caption];
  lb_Timer->SetText((terms_.captionIndex < 0 ? caption : caption[terms_.captionIndex]).Text());
  shownSeconds_ = -1;
}

}  // namespace ember
