/*
 * Runs a shot as a routine that starts the animation, waits out fireDelay and then hurts the
 * target or launches a projectile at it. Both routines test the target again after the wait, as it
 * may have gone in the meantime.
 */
#include "kit/combat/Attack.h"

#include "engine/anim/Animator.h"
#include "engine/base/Chance.h"
#include "engine/base/Log.h"
#include "engine/rig/Rig.h"
#include "kit/combat/IBullet.h"
#include "kit/unit/DamageTaker.h"

namespace ember::kit {

Routine AttackMelee::FireCoroutine(Ref<Object> target) {
  constexpr int kSwings = 2;
  if (!target) co_return;
  if (Rig* anim = object().Find<Rig>()) anim->Play("0_sol_atk_" + std::to_string(chance().Int(0, kSwings)), false);
  co_await Wait{fireDelay};
  if (DamageTaker* victim = target ? target->Find<DamageTaker>() : nullptr) victim->TakeDamage(damage);
}

void AttackMelee::HandleEvent(const std::string& /*event*/) { LogInfo("Play a footstep sound!"); }

Routine AttackRanged::FireCoroutine(Ref<Object> target, Prefab bulletPrefab) {
  if (!target || !bulletPrefab) co_return;
  if (Animator* anim = object().FindInParents<Animator>(); anim && anim->FindClip("Attack")) anim->SetTrigger("attack");
  co_await Wait{fireDelay};
  if (!target) co_return;
  IBullet& bullet = bulletPrefab.MakeAt(*firePoint).Get<IBullet>();
  // The damage goes in before Fire, since the projectile acts by itself from then on.
  bullet.SetDamage(damage);
  bullet.Fire(target);
}

}  // namespace ember::kit
