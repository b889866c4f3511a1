#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Label;
class Sprite;

/// One switch or action of the options.
class OptionItem : public Component {
 public:
  Ref<Label> lb_Title;
  Ref<Sprite> spr;

  /// The kind also names the object.
  void SetUp(const std::string& nm);
  void UpdateUI();
  void ClickActive();

  static void BgmClick();
  static void EffectClick();
  static void SaveClick();
  static void LoadClick();
  static void DailyClick();
  static void rankingClick();
  static void StorePageClick();
  static void LanguageClick();
  static void ClcikStat();
  static void ClickCafe();

  /// The questions before a cloud save and a cloud load.
  static void SaveRoutine();
  static void LoadRoutine();
  /// Reports the three scores; `ac` runs when the last report is over, however it went.
  static void ReportLeaderBoard(Action ac);

 private:
  /// The game services sign the player in and keep the leaderboards of these rows.
  void OnFirstFrame() override;
  std::string IconName() const;

  std::string myType;
};

}  // namespace ember
