#pragma once

#include "scenes/main/menu/MenuScene.h"

namespace ember {

/// The archangel, the dragon knight with his dragon, the angels' clock and the damage meter.
void BuildDungeonField(MainScene& scene);
/// The five panels of the dungeon menu.
void BuildDungeonPanels(MenuScene& menu);

}  // namespace ember
