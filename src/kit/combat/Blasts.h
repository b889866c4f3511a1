#pragma once

#include "kit/Prefab.h"
#include "kit/TagFilter.h"

namespace ember::kit {

/// Goes off around its object when that is destroyed, unless the app has quit or "SceneQuit" was raised.
class Blast : public Component, public TagFilter {
 public:
  /// World units.
  float radius;

 protected:
  explicit Blast(float defaultRadius) : radius(defaultRadius) {}

 private:
  virtual void GoOff() = 0;

  void OnSwitchOn() override { Listen("SceneQuit", &Blast::SceneQuit); }
  void OnSwitchOff() override { Unlisten("SceneQuit", &Blast::SceneQuit); }
  void OnQuit() override { isQuitting = true; }
  void OnDestroy() override {
    if (!isQuitting) GoOff();
  }
  void SceneQuit(Object* /*sender*/, const std::string& /*payload*/) { isQuitting = true; }

  bool isQuitting = false;
};

/// Deals a share of the damage of the IBullet on its object, rounded up.
class AoeDamage : public Blast {
 public:
  AoeDamage() : Blast(0.3f) {}

  float aoeDamageRate = 1;
  Prefab explosion;
  float explosionDuration = 1;

 private:
  void GoOff() override;
};

/// Puts one of EffectControl's effects on the units.
class AoeEffect : public Blast {
 public:
  AoeEffect() : Blast(1) {}

  std::string effectName;
  float modifier = 1;
  float duration = 3;
  Prefab explosionFx;
  float explosionFxDuration = 1;
  /// Shown on each unit while the effect lasts.
  Prefab effectFx;

 private:
  void GoOff() override;
};

}  // namespace ember::kit
