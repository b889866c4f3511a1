#pragma once

#include "menus/ContentsPanel.h"

// The dark world's two upgrade panels.
namespace ember {

ContentsPanel SpiritPanel();
ContentsPanel ZerakPanel();

}  // namespace ember
