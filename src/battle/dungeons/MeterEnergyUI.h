#pragma once

#include "battle/bars/EnergyUi.h"

namespace ember {

/// The damage meter: in place of a bar it adds up twenty seconds of hits on the stone, and keeps the best score.
class MeterEnergyUI : public EnergyUi {
 public:
  Ref<Label> lb_Timer, lb_CurDmg, lb_BestDmg;
  /// The best score's caption, which blinks for a new one.
  Ref<Label> lb_Best;
  std::string curDmg = "0";

  void SetUp(const std::string& total) override;
  void TakeDamage(const std::string& dmg) override;
  void ZeroSetting() override {}
  void HpDisplay() override {}
  /// Stops the clock without taking a score.
  void ExitMeter() { ClearTimer(&MeterEnergyUI::TimesUp); }

 private:
  void OnSwitchOn() override;
  void OnSwitchOff() override;
  void OnFixedStep() override;

  void SetTimer();
  void ShowStart();
  void DisplayMyDmg(const std::string& dmg);
  void TimesUp();
  void TakeBestScore();
};

}  // namespace ember
