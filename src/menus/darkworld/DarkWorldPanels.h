#pragma once

#include "menus/ContentsPanel.h"

// The dark world's three panels.
namespace ember {

ContentsPanel ArmyPanel();
ContentsPanel SpiritPanel();
ContentsPanel ZerakPanel();

}  // namespace ember
