#pragma once

#include "menus/ContentsPanel.h"

namespace ember {

// The three panels of the relic menu.
ContentsPanel SetRelicNormal();
ContentsPanel SetZerakRelic();
ContentsPanel SetRune();

}  // namespace ember
