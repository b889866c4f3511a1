#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Label;
class ProgressBar;

/// An HP bar: follows one side's total from the hits that its units announce.
class EnergyUi : public Component {
 public:
  std::string hp = "0";
  std::string totalHp = "0";
  Ref<ProgressBar> slider;
  /// Trails the first bar, on an object of its own.
  Ref<ProgressBar> frontFollw;
  Ref<Label> lb_Hp;
  Ref<Label> lb_UpTitle;
  /// The side that it follows: "soldier" or "enemy".
  std::string myType;

  virtual void SetUp(const std::string& total);
  /// Shows with the next hit.
  virtual void AddHp(const std::string& val);
  virtual void TakeDamage(const std::string& dmg);
  /// Drains the bar, then has the stage driver begin the hero's next anger level.
  virtual void ZeroSetting();
  virtual void HpDisplay();
  void SetUpTitle(const std::string& str);

 protected:
  void OnSwitchOn() override;
  void OnSwitchOff() override;
  virtual void Listner(Object* sender, const std::string& payload);
  /// What is left, from 0 to 1; 0 when the total is 0.
  float Share() const;

 private:
  void StopTweens();
};

}  // namespace ember
