#pragma once

#include "battle/bars/EnergyUi.h"

namespace ember {

/// The angels' HP bar, which also keeps the run's one clock: that counts only while a choir is being fought.
class AngelEnergyUI : public EnergyUi {
 public:
  Ref<Label> lb_Timer;

  void SetUp(const std::string& total) override;

 private:
  void OnSwitchOn() override;
  void OnSwitchOff() override;
  void OnFixedStep() override;
  void ListenEvent(Object* sender, const std::string& payload);

  /// Starts the clock, unless the run has one.
  void SetTimer();
  void ClearClock();
  void ShowTime(float seconds);
  void TimesUp();

  /// Running or paused.
  bool hasClock_ = false;
  int shownSecond_ = -1;
};

}  // namespace ember
