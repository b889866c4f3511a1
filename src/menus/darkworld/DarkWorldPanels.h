#pragma once

#include "menus/ContentsPanel.h"

// The dark world's three panels.
namespace ember {

ContentsPanel SetArmy();
ContentsPanel SetSpirit();
ContentsPanel SetZerak();

}  // namespace ember
