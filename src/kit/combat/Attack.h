#pragma once

#include "engine/scene/Component.h"
#include "kit/Prefab.h"
#include "kit/combat/Cooldown.h"

namespace ember::kit {

/// A weapon with a cool-down. Its times are seconds.
class Attack : public Component {
 public:
  int damage = 1;
  float cooldown = 1;
  /// From the start of a shot to its hit or launch.
  float fireDelay = 0;

  /// Fires if the cool-down has passed.
  virtual void TryAttack(Ref<Object> target) {
    if (cooldownCounter.TryUse(cooldown)) Fire(target);
  }
  /// Fires now, and leaves the cool-down alone.
  virtual void Fire(Ref<Object> /*target*/) {}

 private:
  void OnFixedStep() override { cooldownCounter.Step(); }

  Cooldown cooldownCounter;
};

/// Swings the rig on its object, and hurts the target.
class AttackMelee : public Attack {
 public:
  void Fire(Ref<Object> target) override { StartRoutine(FireCoroutine(target)); }
  /// A handler for rig events that nothing hooks up: where a footstep sound would play, it only logs.
  void HandleEvent(const std::string& event);

 private:
  Routine FireCoroutine(Ref<Object> target);
};

/// Launches a projectile, whose template carries an IBullet.
class AttackRanged : public Attack {
 public:
  Prefab arrowPrefab;
  Ref<Object> firePoint;

  void Fire(Ref<Object> target) override { Fire(target, arrowPrefab); }
  void Fire(Ref<Object> target, Prefab bulletPrefab) { StartRoutine(FireCoroutine(target, std::move(bulletPrefab))); }

 private:
  Routine FireCoroutine(Ref<Object> target, Prefab bulletPrefab);
};

}  // namespace ember::kit
