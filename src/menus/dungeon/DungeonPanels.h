#pragma once

#include "menus/ContentsPanel.h"

// The five panels of the dungeon menu.
namespace ember {

ContentsPanel AmbushPanel();
/// Its page fills itself: see PrisonUI.
ContentsPanel PrisonPanel();
ContentsPanel HeroPanel();
ContentsPanel AngelPanel();
ContentsPanel DragonPanel();

}  // namespace ember
