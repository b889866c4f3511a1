#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace ember {

class Label;
class ProgressBar;
class Sprite;

/// Drives one automatic action: counts its cool-down, arms the workshop, and counts again once the workshop has acted.
class ActiveSkillItem : public Component {
 public:
  Ref<Sprite> spr_Front, spr_Back;
  /// The share of the cool-down that is left.
  Ref<ProgressBar> slider;
  Ref<Label> lb_OnOff;
  Ref<Object> lockIcon;
  /// "AUTOCOMPOSE" or "AUTOMAKE".
  std::string stat;

  void SetUp(std::string_view icon, float seconds, const std::string& action);
  /// A shorter cool-down also shortens the running count, by the difference.
  void ChangeSetUp(float seconds);
  /// From the next count on.
  void ChangeTime(float seconds) { cool = seconds; }
  void Reset(float seconds) { ChangeTime(seconds); }
  /// Ends the count at once.
  void TimesUpProduction() { TimesUpActive(); }
  void OnOff();

 private:
  void OnSwitchOn() override { Listen("ev_UIItem", &ActiveSkillItem::Listner); }
  void OnSwitchOff() override { Unlisten("ev_UIItem", &ActiveSkillItem::Listner); }
  void OnFrame() override;
  void Listner(Object* sender, const std::string& word);

  void Switch(bool on);
  void TimeStart();
  void TimesUpActive();
  void BurningStart();
  void BurningEnd();

  // Seconds: the cool-down, what it was last set up as, and the running count with its full length.
  float cool = 0, previousTime = 0, interval = 0, total = 0;
  bool isOn = false;
  /// The last action has been performed, so a count may start.
  bool isReady = false;
  /// A count is under way; it stands still while the widget is off.
  bool isReadyToTimer = false;
  bool isBuring = false;
};

}  // namespace ember
