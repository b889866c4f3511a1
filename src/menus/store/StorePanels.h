#pragma once

#include "menus/ContentsPanel.h"

// The five tabs of the store, none of which is ever locked.
namespace ember {

ContentsPanel FreePanel();
ContentsPanel PackagePanel();
ContentsPanel JemsPanel();
ContentsPanel MileagePanel();
ContentsPanel GrowthPackPanel();

}  // namespace ember
