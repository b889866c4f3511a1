#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Label;
class ProgressBar;

/// A HUD button that trades an ad for a timed boost, and then cools down. Boosts are not saved.
class BoostButton : public Component {
 public:
  struct Terms {
    /// Keys of the language table's section "common". A caption that is a list's entry has its index too.
    const char* caption;
    int captionIndex = -1;
    const char* question;
    const char* missionWord;
    /// Seconds of the boost and of its cool-down.
    float total, totalCool;
  };

  /// The caption, or the time left.
  Ref<Label> lb_Timer;
  Ref<ProgressBar> slider;

  bool isCoolTime = false;
  /// The boost or its cool-down.
  bool isTimeRuning = false;

  void ClickThis();

 protected:
  explicit BoostButton(const Terms& terms) : terms_(terms) {}

  virtual void SetBoost(bool isOn) = 0;
  /// False, after telling the player why, when the boost would be of no use.
  virtual bool RequireUse() { return true; }

 private:
  void OnFirstFrame() override { CoolTimerEnd(); }
  void OnSwitchOn() override { Listen("ads", &BoostButton::Listner); }
  void OnSwitchOff() override { Unlisten("ads", &BoostButton::Listner); }
  void Listner(Object* sender, const std::string& word);

  void Grant();
  Routine Countdown(float duration, bool isActiveTimer);
  void EndTimer();
  void CoolTimerEnd();

  Terms terms_;
  /// False from a reward until the next ad has loaded. The button still takes taps then: without a network that lasts,
  /// and the player must be told why.
  bool isAdReady_ = true;
  /// The whole seconds in the label; -1 while it shows something else.
  int shownSeconds_ = -1;
};

}  // namespace ember
