#pragma once

#include <string>

#include "core/lib/SingleTon.h"
#include "engine/data/Node.h"

namespace ember {

class Grid;

/// The open menu: builds its row of tabs from the tables, and closes it again.
class UI_P_01 : public SingleTon<UI_P_01> {
 public:
  /// The name of the open menu; empty while none is.
  std::string curUI;
  Ref<Object> menuGroup, contentsGroup;
  Ref<Grid> menuGrid;
  /// Lays out that many tabs.
  std::function<void(int)> arrangeTabs;

  /// Opens "growth", "darkworld", "relic", "dungeon" or "store"; after the tutorial, closes it when it is the open one.
  void SetUp(std::string nm);
  /// The back key. False when no menu is open.
  bool CheckOpen();
  /// The close button.
  void CloseAll();
  void DisableAll();

 private:
  void OpenGroup();
  // While the tutorial runs, a menu opens only when it is pointed at.
  void OpenGrowthMenu();
  void OpenDarkWorld();
  void OpenRelic();
  void OpenDungeon();
  void OpenStore();
  /// Shows a tab for each caption of the open menu, and asks for the panel of the first.
  void ShowTabs(Node keys);
};

}  // namespace ember
