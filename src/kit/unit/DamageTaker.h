#pragma once

#include <optional>

#include "engine/draw/Graphic.h"

namespace ember::kit {

/// For a component that hears of the hits that its unit survives; see DamageTaker::isTrigger.
class DamageListener {
 public:
  virtual void OnDamage() = 0;

 protected:
  ~DamageListener() = default;
};

/// A unit's hit points, with its bar, its flash at a hit and its death. It does without whatever the unit lacks.
class DamageTaker : public Component {
 public:
  int hitpoints = 1;
  int currentHitpoints = 0;
  float damageDisplayTime = 0.2f;
  /// Its width shows the share that is left.
  Ref<Object> healthBar;
  /// Whether the DamageListeners of the object are told.
  bool isTrigger = false;

  /// A negative amount heals, even while the component is disabled.
  void TakeDamage(int damage);
  /// Raises "UnitKilled", once; "UnitDie" follows when the object is destroyed.
  void Die();
  bool IsHurt() const { return currentHitpoints < hitpoints; }

 private:
  struct Flash {
    Color restingColor;
    float elapsed = 0;
  };

  void OnCreate() override;
  void OnFirstFrame() override { MeasureHealthBar(); }
  void OnFixedStep() override;
  void OnSwitchOff() override { EndFlash(); }
  void OnDestroy() override { Raise("UnitDie"); }

  void MeasureHealthBar();
  void UpdateHealthBar();
  void DisplayDamage();
  void EndFlash();
  Routine DieCoroutine();

  Ref<Graphic> sprite;
  std::optional<float> originHealthBarWidth;
  std::optional<Flash> flash_;
  bool isDead_ = false;
};

}  // namespace ember::kit
