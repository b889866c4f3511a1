#pragma once

#include "menus/ContentsPanel.h"

namespace ember {

// The three panels of the relic menu.
ContentsPanel NormalRelicPanel();
ContentsPanel RareRelicPanel();
ContentsPanel RunePanel();

}  // namespace ember
