/*
 * Times a run of twenty seconds and adds up the damage dealt in it. Switching on and SetUp both
 * reset the labels, but SetUp alone starts the clock. Each hit goes to the base bar and then into
 * curDmg, a decimal string because the sums can outgrow the built-in numbers. When time is up, the
 * field is stopped, a better score is kept, and the level ends the run once the player confirms.
 */
#include "battle/dungeons/MeterEnergyUI.h"

#include "battle/LevelManager.h"
#include "core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "ui/layers/UI_P_05.h"

namespace ember {
namespace {

constexpr float kRunSeconds = 20;
constexpr int kBlinks = 3;
constexpr float kFadeSeconds = 0.3f;

/// It ends unseen.
void Blink(Label& label) {
  const auto get = [&label] { return label.color.a; };
  const auto set = [&label](float alpha) { label.color.a = alpha; };
  set(0);
  // Three rounds of 0.3 seconds in and 0.3 out make 1.8 seconds in all.
  Tween blink(label.object());
  for (int i = 0; i < kBlinks; ++i) blink.ValueTo(get, set, 1.f, kFadeSeconds).ValueTo(get, set, 0.f, kFadeSeconds);
  blink.Play();
}

}  // namespace

// The meter shows a second before its set-up.
void MeterEnergyUI::OnSwitchOn() {
  EnergyUi::OnSwitchOn();
  ShowStart();
}

void MeterEnergyUI::OnSwitchOff() {
  EnergyUi::OnSwitchOff();
  ExitMeter();
}

void MeterEnergyUI::SetUp(const std::string& total) {
  EnergyUi::SetUp(total);
  ShowStart();
  SetTimer();
}

void MeterEnergyUI::SetTimer() {
  // Setting up again during a run does not grant more time.
  if (!IsTimerActive(&MeterEnergyUI::TimesUp)) Component::SetTimer(&MeterEnergyUI::TimesUp, kRunSeconds);
}

void MeterEnergyUI::ShowStart() {
  // A blink still running would go on writing the caption's alpha over the colour set next.
  tweens().Kill(lb_Best->object());
  lb_Best->color = kWhite;
  lb_Timer->SetText(Lib::NumberText(kRunSeconds));
  // Clears the running total together with its label.
  lb_CurDmg->SetText(curDmg = "0");
  lb_BestDmg->SetText(Lib::MakeCommaWithFigure(player().baseData.bestMeterScore));
}

void MeterEnergyUI::OnFixedStep() {
  // Without a running timer the label is left alone, so the "20" of ShowStart and the "0" of
  // TimesUp stay on show.
  if (const float left = TimerRemaining(&MeterEnergyUI::TimesUp); left > 0) lb_Timer->SetText(Lib::TwoDecimals(left));
}

void MeterEnergyUI::TakeDamage(const std::string& dmg) {
  EnergyUi::TakeDamage(dmg);
  DisplayMyDmg(dmg);
}

void MeterEnergyUI::DisplayMyDmg(const std::string& dmg) {
  curDmg = Lib::PlusBiginteger(curDmg, dmg);
  lb_CurDmg->SetText(Lib::MakeCommaWithFigure(curDmg));
}

void MeterEnergyUI::TimesUp() {
  Raise("ev_UIItem", "skillstop");
  Raise("gamecon", "stop");
  // Cleared before the score is compared and the window opens, so that the level no longer counts
  // as ready while the player reads.
  level().isGameReady = false;
  lb_Timer->SetText("0");
  if (Lib::CompareTwoFigures(curDmg, player().baseData.bestMeterScore)) TakeBestScore();
  // Once more just before the confirmation: the field must stand still beneath it.
  Raise("gamecon", "stop");
  // The run stays open until the player confirms: MeterEnd is called from the button's action, not
  // from here.
  UI_P_05::Get().OpenCon(Lib::Frame(CommonText("meterend"), Lib::MakeCommaWithFigure(curDmg) + "\n"), [] {
    level().MeterEnd();
    UI_P_05::Get().CloseCon();
  });
}

void MeterEnergyUI::TakeBestScore() {
  player().baseData.bestMeterScore = curDmg;
  audio().EffSound("success");
  lb_BestDmg->SetText(Lib::MakeCommaWithFigure(curDmg));
  Blink(*lb_Best);
}

}  // namespace ember
