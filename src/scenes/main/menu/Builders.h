#pragma once

#include <string_view>

#include "scenes/main/menu/MenuScene.h"

// The pieces of which BuildMenu makes the menu.
namespace ember {

void BuildUnderlay(MainScene& scene);
void BuildBottomBar(MainScene& scene);
/// The picture that stands for a panel; empty for those without one.
std::string_view EmblemOf(std::string_view panel);

void BuildBoards(MenuScene& menu);
void BuildGrowthPanels(MenuScene& menu);
void BuildDarkWorldPanels(MenuScene& menu);
/// The army, the runes and the two kinds of relic.
void BuildCollectionPanels(MenuScene& menu);
void BuildDrawWindows(MainScene& scene);
void BuildCarveWindow(MainScene& scene);

}  // namespace ember
