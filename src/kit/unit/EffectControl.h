#pragma once

#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "kit/Prefab.h"

namespace ember::kit {

/// A unit's timed effects: "Stun" stops its brain and its motion, and "Speed" multiplies its speed by 1 + modifier.
class EffectControl : public Component {
 public:
  enum class EffectTrigger { Added, NewModifier, ModifierExpired, Removed };

  /// A modifier that the effect already holds is refused, and keeps its expiry. The visual comes with the effect's
  /// first modifier and goes with its last.
  void AddEffect(const std::string& effectName, float modifier, float duration, const Prefab& fxPrefab = {});
  void AddConstantEffect(const std::string& effectName, float modifier, const Prefab& fxPrefab = {}) {
    AddEffect(effectName, modifier, kForever, fxPrefab);
  }
  /// Both take effect at the next fixed step, and answer whether there was anything to end.
  bool RemoveConstantEffect(const std::string& effectName, float modifier);
  bool RemoveEffects(const std::string& effectName);
  bool HasActiveEffect(const std::string& effectName) { return Find(effectName) != nullptr; }

 private:
  using Handler = void (EffectControl::*)(EffectTrigger trigger, float modifier);

  struct EffectDescriptor {
    std::string name;
    Handler handler;
    Ref<Object> fx;
    /// From modifier to expiry.
    std::map<float, double> effects;
  };

  /// So large that adding the time to it changes nothing.
  static constexpr float kForever = std::numeric_limits<float>::max();

  void OnFixedStep() override;
  EffectDescriptor* Find(const std::string& effectName);
  static Handler HandlerOf(const std::string& effectName);
  void Stun(EffectTrigger trigger, float modifier);
  void Speed(EffectTrigger trigger, float modifier);

  std::vector<EffectDescriptor> effectList;
  /// A factor of 0 cannot be divided out again, so while one lasts the speed is kept here.
  std::optional<float> speedBehindHalt_;
};

}  // namespace ember::kit
