#pragma once

#include "menus/ContentsPanel.h"

// The growth menu's panels of rows.
namespace ember {

ContentsPanel EnchantPanel();
ContentsPanel ProductionPanel();
ContentsPanel AmplificationPanel();
ContentsPanel CarvePanel();

}  // namespace ember
