/*
 * Changes two details of Damage: ordinary enemies take their spark from another pool and at one
 * height range, and the meter's stone adds a chip once the base class has dealt with the hit.
 */
#include "battle/units/DamageKinds.h"

#include "battle/effects/EffSkel.h"
#include "battle/effects/FieldPool.h"

namespace ember {

void DamageEnemy::MakeEff(const std::string& eff) { Take<EffSkel>("ef_hit1", PointOnBody(0.1f, 0.3f)).SetUp(eff); }

void DamageDarkStone::TakeDamage(const std::string& dmg, bool isCritical, const std::string& effName,
                                 std::string_view type) {
  Damage::TakeDamage(dmg, isCritical, effName, type);
  Take<EffSkel>("dkstoneeff", object().Position()).SetUp("stone_hit");
}

}  // namespace ember
