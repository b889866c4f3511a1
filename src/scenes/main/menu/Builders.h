#pragma once

#include "scenes/main/menu/MenuScene.h"

// The pieces of which BuildMenu makes the menu.
namespace ember {

void BuildUnderlay(MainScene& scene);
void BuildBottomBar(MainScene& scene);
void BuildBoards(MenuScene& menu);
void BuildGrowthPanels(MenuScene& menu);
void BuildDarkWorldPanels(MenuScene& menu);
/// The army, the runes and the two kinds of relic.
void BuildCollectionPanels(MenuScene& menu);
void BuildDrawWindows(MainScene& scene);
void BuildCarveWindow(MainScene& scene);

}  // namespace ember
