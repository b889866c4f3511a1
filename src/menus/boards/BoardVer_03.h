#pragma once

#include "menus/boards/BoardLayout.h"

namespace ember {

class Label;
class ProgressBar;

/// The spirit board. Souls buy steps of a gauge; when the last step has filled it, the spirit gains a level.
class BoardVer_03 : public BoardLayout {
 public:
  Ref<ProgressBar> slide;
  Ref<Label> lb_Title, lb_Content, lb_Price, lb_Btn, lb_SliderVal, lb_Info;

  /// The game may have been quit while the last step was filling the gauge.
  void SetUp() override { EndFill(); }
  void DisplayUI();
  void ClickUpgrade();
  void UpgradeGauge();
  void LevelUp();
  /// A step's fill has ended, or need not: a full gauge gives its level now.
  void EndFill();

 private:
  void OnSwitchOn() override;
  void OnSwitchOff() override;

  void ShowGauge();
};

}  // namespace ember
