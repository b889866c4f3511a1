/*
 * Heals by dealing negative damage, either to a unit in contact or to those within a radius.
 */
#include "kit/combat/Healers.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "kit/unit/DamageTaker.h"

namespace ember::kit {

void Healer::Mend(DamageTaker& unit) const {
  unit.TakeDamage(-healAmount);
  healVisualPrefab.ShowIn(unit.object(), healVisualDuration);
}

void Heal::OnContactStay(Collider& other) {
  DamageTaker* unit = Allowed<DamageTaker>(other);
  // TryUse restarts the cool-down when it succeeds, so it comes last. Otherwise a unit that is not
  // hurt would use it up.
  if (unit && unit->IsHurt() && cooldownCounter.TryUse(cooldown)) Mend(*unit);
}

void AoeHeal::OnFixedStep() {
  // The cool-down starts again here even if nobody nearby turns out to be hurt.
  if (!cooldownCounter.TryUse(cooldown)) return cooldownCounter.Step();
  bool hasHealed = false;
  // A unit that faces left has a negative scale.
  for (DamageTaker* unit : AllowedAround<DamageTaker>(object(), radius->radius * std::abs(object().localScale.x))) {
    if (!unit->IsHurt()) continue;
    Mend(*unit);
    hasHealed = true;
  }
  Animator* anim = object().FindInParents<Animator>();
  if (hasHealed && anim && anim->FindClip("Special")) anim->SetTrigger("special");
}

}  // namespace ember::kit
