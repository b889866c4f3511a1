#pragma once

#include <vector>

#include "engine/base/Ref.h"

namespace ember {

class Obj;

/// One side of the fight. A death takes the unit out at once, so whoever strikes them all walks a copy.
using UnitList = std::vector<Ref<Obj>>;

}  // namespace ember
