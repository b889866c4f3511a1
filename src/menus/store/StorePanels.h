#pragma once

#include "menus/ContentsPanel.h"

// The five tabs of the store, none of which is ever locked.
namespace ember {

ContentsPanel SetFree();
ContentsPanel SetPackage();
ContentsPanel SetJems();
ContentsPanel SetMileage();
ContentsPanel SetGrowthPack();

}  // namespace ember
