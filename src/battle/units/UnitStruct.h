#pragma once

#include <string>

#include "core/lib/Enums.h"

namespace ember {

/// A unit's combat values, given to it before each set-up.
struct UnitStruct {
  std::string hp = "0";
  ATKTYPE type = ATKTYPE::MELEE;
  std::string dmg = "0";
  std::string skinName = {};
  /// The look: what the names of the unit's animations start with.
  std::string animNumber = {};
  /// The time scale of the attack animation.
  float atkSpeed = 0;
  /// World units a second.
  float moveSpeed = 0;
  /// From 0 to 1.
  float criRatio = 0;
  std::string criPower = "0";
};

}  // namespace ember
