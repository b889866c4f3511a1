#pragma once

#include "battle/units/Damage.h"

namespace ember {

/// The hit points of ordinary enemies, whose hits spark low on the body in every stage.
class DamageEnemy : public Damage {
 private:
  void MakeEff(const std::string& eff) override;
};

/// The hit points of the damage meter's stone, which chips at every hit.
class DamageDarkStone : public Damage {
 public:
  void TakeDamage(const std::string& dmg, bool isCritical, const std::string& effName, std::string_view type) override;
};

}  // namespace ember
