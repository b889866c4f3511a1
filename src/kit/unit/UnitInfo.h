#pragma once

#include "core/lib/Enums.h"
#include "engine/scene/Component.h"

namespace ember::kit {

/// A unit's parameters, filled in by whoever spawns it.
class UnitInfo : public Component {
 public:
  std::string hp;
  ATKTYPE type = ATKTYPE::MELEE;
  std::string dmg;
  std::string skinName;
  /// What the names of its animations start with.
  std::string animNumber;
  /// The time scale of all its animations.
  float atkSpeed = 0;
  float moveSpeed = 0;
};

}  // namespace ember::kit
