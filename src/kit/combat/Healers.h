#pragma once

#include "kit/Prefab.h"
#include "kit/TagFilter.h"
#include "kit/ai/AiFeature.h"
#include "kit/combat/Cooldown.h"

namespace ember::kit {

class DamageTaker;

/// What the two ways of healing share. Its times are seconds.
class Healer : public AiFeature, public TagFilter {
 public:
  int healAmount = 1;
  float cooldown = 3;
  Prefab healVisualPrefab;
  float healVisualDuration = 1;

 protected:
  void Mend(DamageTaker& unit) const;

  Cooldown cooldownCounter;
};

/// Heals one hurt unit in its trigger per cool-down.
class Heal : public Healer, public ContactListener {
  void OnFixedStep() override { cooldownCounter.Step(); }
  void OnContactStay(Collider& other) override;
};

/// Heals every hurt unit around it, once per cool-down.
class AoeHeal : public Healer {
 public:
  /// Only lends its radius.
  Ref<Collider> radius;

 private:
  void OnFirstFrame() override { radius->SetEnabled(false); }
  void OnFixedStep() override;
};

}  // namespace ember::kit
