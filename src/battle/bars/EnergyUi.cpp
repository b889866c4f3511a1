/*
 * Keeps a side's HP as numbers in text and shows it on two bars. Hits arrive through the
 * "stagecon" event while the bar is switched on, TakeDamage lowers hp, and HpDisplay redraws;
 * ZeroSetting instead empties the bars and hands over to HeroClearReset.
 */
#include "battle/bars/EnergyUi.h"

#include "battle/LevelManager.h"
#include "core/lib/Lib.h"
#include "core/lib/StringMoneyChanger.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "ui/TweenCon.h"

namespace ember {
namespace {

constexpr float kTrailSeconds = 0.8f;
constexpr float kDrainSeconds = 3;

}  // namespace

void EnergyUi::OnSwitchOn() { Listen("stagecon", &EnergyUi::Listner); }

void EnergyUi::OnSwitchOff() {
  Unlisten("stagecon", &EnergyUi::Listner);
  // A drain left running could call HeroClearReset after the bar has gone.
  StopTweens();
}

void EnergyUi::Listner(Object* /*sender*/, const std::string& payload) {
  const std::size_t cut = payload.find('_');
  // For an enemy bar, "enemy_250" is cut at 5 and costs 250 HP; "soldier_250", or text without
  // '_', is ignored.
  if (cut != std::string::npos && payload.compare(0, cut, myType) == 0) TakeDamage(payload.substr(cut + 1));
}

void EnergyUi::SetUp(const std::string& total) {
  hp = totalHp = total;
  HpDisplay();
}

void EnergyUi::AddHp(const std::string& val) { hp = Lib::PlusBiginteger(hp, val); }

void EnergyUi::TakeDamage(const std::string& dmg) {
  hp = Lib::MinusBiginteger(hp, dmg);
  HpDisplay();
}

float EnergyUi::Share() const { return totalHp == "0" ? 0 : Lib::ReturnNor(hp, totalHp); }

void EnergyUi::HpDisplay() {
  const float share = Share();
  // Old tweens go first, or they would keep writing over the new share. At 50 of 200 the front bar
  // jumps to 0.25 and the other trails there in 0.8 seconds.
  StopTweens();
  slider->SetValue(share);
  TweenCon::ToSpriteSldierTween(*frontFollw, share, kTrailSeconds);
  lb_Hp->SetText(StringMoneyChanger::ToStringMoney(hp) + "/" + StringMoneyChanger::ToStringMoney(totalHp));
}

void EnergyUi::ZeroSetting() {
  StopTweens();
  TweenCon::ToSliderTween(*slider, *frontFollw, 0, kDrainSeconds, kDrainSeconds, [] { level().HeroClearReset(); });
}

void EnergyUi::SetUpTitle(const std::string& str) { lb_UpTitle->SetText(str); }

void EnergyUi::StopTweens() {
  if (slider) tweens().Kill(slider->object());
  if (frontFollw) tweens().Kill(frontFollw->object());
}

}  // namespace ember
