#pragma once

#include "scenes/main/menu/MenuScene.h"

// The pieces of which BuildMenu makes the menu.
namespace ember {

void BuildUnderlay(MainScene& scene);
void BuildBottomBar(MainScene& scene);
void BuildBoards(MenuScene& menu);
void BuildGrowthPanels(MenuScene& menu);
void BuildDarkWorldPanels(MenuScene& menu);
void BuildCarveWindow(MainScene& scene);

}  // namespace ember
