#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace ember {

class Label;
class Sprite;

/// The HUD's one mission, worth a free draw: first the fixed missions in their order, then random ones for ever.
class MissionUI : public Component {
 public:
  /// The visible widget, its ready mark, and the pointer at it.
  Ref<Object> myObj, ReadyObj, arrworObj;
  Ref<Sprite> rewardIcon;
  Ref<Label> lb_Content;

  /// "free_char" or "free_rune".
  std::string curReward;
  bool isReadyToGet = false;
  /// The random mission; its type is empty during the fixed ones.
  std::string curMission;
  int targetVal = 0, curVal = 0;
  /// Set at the tutorial's end, so that OpenArrow points at the widget; cleared once the pointer has gone.
  bool isFirst = false;

  /// One step of the random mission, if `ss` is its type.
  void UpdateData(std::string_view ss);
  void OpenArrow();
  void GetReward();
  /// Draws the reward anew.
  void SetUp();
  static bool CheckTutoEnd();

 private:
  void OnFirstFrame() override;
  void OnSwitchOn() override { Listen("ev_UIItem", &MissionUI::Listner); }
  void OnSwitchOff() override { Unlisten("ev_UIItem", &MissionUI::Listner); }
  void Listner(Object* sender, const std::string& word);

  void ShowNext();
  void SetUpTuto();
  void UpdateTutoData();
  void SetUpMission();
  void UpdateUI();
  void SetReady(bool isReady);
  Routine ShowNextAfterPause();
  Routine PointAtWidget();
};

}  // namespace ember
