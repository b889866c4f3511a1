/*
 * Applies damage or an effect to the allowed units within the radius, and then shows the
 * explosion.
 */
#include "kit/combat/Blasts.h"

#include <cmath>

#include "kit/combat/IBullet.h"
#include "kit/unit/DamageTaker.h"
#include "kit/unit/EffectControl.h"

namespace ember::kit {

void AoeDamage::GoOff() {
  for (DamageTaker* unit : AllowedAround<DamageTaker>(object(), radius)) {
    const auto damage = static_cast<float>(object().Get<IBullet>().GetDamage());
    // Rounding up keeps a small share from becoming nothing: a rate of 0.5 on a damage of 3 gives
    // 1.5, and so 2.
    unit->TakeDamage(static_cast<int>(std::ceil(aoeDamageRate * damage)));
  }
  explosion.ShowAt(object(), explosionDuration);
}

void AoeEffect::GoOff() {
  for (EffectControl* unit : AllowedAround<EffectControl>(object(), radius)) {
    unit->AddEffect(effectName, modifier, duration, effectFx);
  }
  explosionFx.ShowAt(object(), explosionFxDuration);
}

}  // namespace ember::kit
