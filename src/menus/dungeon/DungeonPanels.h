#pragma once

#include "menus/ContentsPanel.h"

// The five panels of the dungeon menu.
namespace ember {

ContentsPanel SetAmbush();
/// Its page fills itself: see PrisonUI.
ContentsPanel SetPrison();
ContentsPanel SetHero();
ContentsPanel SetAngel();
ContentsPanel SetDragon();

}  // namespace ember
