#pragma once

#include "menus/ContentsPanel.h"

// The growth menu's panels that work on stats and on single swords.
namespace ember {

ContentsPanel EnchantPanel();
ContentsPanel AmplificationPanel();
ContentsPanel CarvePanel();

}  // namespace ember
