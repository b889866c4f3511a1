#pragma once

#include "ui/Tab.h"

namespace ember {

class Grid;
class ScrollView;

/// A tab of the quest window.
class AchiveMItem : public Tab {
 public:
  static constexpr const char* kEvent = "UI_Menu_Achivement";

  AchiveMItem() : Tab(kEvent) {}
};

/// The quest window: today's quests and the lifetime ones, on a tab each.
class AchivementUI : public Component {
 public:
  Ref<Grid> menuGrid, scrollGrid;
  Ref<ScrollView> scroll;
  Ref<Label> lb_Title;

  /// Builds the tabs and shows the first one's list.
  void SetMenu();
  /// "daily" or "achivement".
  void SetUp(const std::string& str);
  void SetDaily() { Fill(true); }
  void SetAchivement() { Fill(false); }

 private:
  void OnCreate() override;
  void OnSwitchOn() override;
  void OnSwitchOff() override { Unlisten(AchiveMItem::kEvent, &AchivementUI::Listner); }
  void Listner(Object* /*sender*/, const std::string& str) { SetUp(str); }

  void CountPlayTime();
  void Fill(bool isDaily);

  std::string curUI;
  /// Real seconds from start-up to the last opening.
  double lastConnectTime = 0;
};

}  // namespace ember
