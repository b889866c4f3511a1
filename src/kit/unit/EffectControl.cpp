/*
 * Keeps a unit's named effects, each as a set of modifiers with their own expiry times. AddEffect
 * stores them and tells the effect's handler, while the two removal methods merely bring expiries
 * forward to the present. OnFixedStep does all the ending: it reports each expired modifier, and
 * then the whole effect once no modifier is left.
 */
#include "kit/unit/EffectControl.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/time/StepTime.h"
#include "kit/ai/AiBehavior.h"
#include "kit/motion/NavAgent.h"

namespace ember::kit {

void EffectControl::AddEffect(const std::string& effectName, float modifier, float duration, const Prefab& fxPrefab) {
  const Handler handler = HandlerOf(effectName);
  if (!handler) return LogError("Unknown effect - " + effectName);
  const double expiry = StepTime() + duration;
  if (EffectDescriptor* held = Find(effectName)) {
    if (held->effects.emplace(modifier, expiry).second) (this->*handler)(EffectTrigger::NewModifier, modifier);
    return;
  }
  effectList.push_back({effectName, handler, fxPrefab ? &fxPrefab.MakeIn(object()) : nullptr, {{modifier, expiry}}});
  (this->*handler)(EffectTrigger::Added, modifier);
}

bool EffectControl::RemoveConstantEffect(const std::string& effectName, float modifier) {
  EffectDescriptor* held = Find(effectName);
  // Only an entry whose expiry is exactly kForever counts as constant; a timed one with the same
  // modifier is left to run out.
  if (!held || !held->effects.contains(modifier) || held->effects[modifier] != kForever) return false;
  held->effects[modifier] = StepTime();
  return true;
}

bool EffectControl::RemoveEffects(const std::string& effectName) {
  EffectDescriptor* held = Find(effectName);
  if (!held) return false;
  for (auto& [modifier, expiry] : held->effects) expiry = StepTime();
  return true;
}

void EffectControl::OnFixedStep() {
  const auto hasRunOut = [now = StepTime()](const auto& entry) { return now > entry.second; };
  for (EffectDescriptor& held : effectList) {
    for (const auto& entry : held.effects) {
      // The handler hears of a modifier before it is erased, because Speed needs the value to undo
      // it.
      if (hasRunOut(entry)) (this->*held.handler)(EffectTrigger::ModifierExpired, entry.first);
    }
    std::erase_if(held.effects, hasRunOut);
    if (!held.effects.empty()) continue;
    (this->*held.handler)(EffectTrigger::Removed, 0);
    if (held.fx) held.fx->Destroy();
  }
  std::erase_if(effectList, [](const EffectDescriptor& held) { return held.effects.empty(); });
}

EffectControl::EffectDescriptor* EffectControl::Find(const std::string& effectName) {
  const auto held = std::ranges::find(effectList, effectName, &EffectDescriptor::name);
  return held == effectList.end() ? nullptr : &*held;
}

EffectControl::Handler EffectControl::HandlerOf(const std::string& effectName) {
  if (effectName == "Stun") return &EffectControl::Stun;
  if (effectName == "Speed") return &EffectControl::Speed;
  return nullptr;
}

void EffectControl::Stun(EffectTrigger trigger, float /*modifier*/) {
  // Further modifiers change nothing here, so a unit stays stunned until the last of them runs
  // out.
  if (trigger != EffectTrigger::Added && trigger != EffectTrigger::Removed) return;
  const bool isFree = trigger == EffectTrigger::Removed;
  if (auto* brain = object().Find<AiBehavior>()) brain->SetEnabled(isFree);
  if (auto* agent = object().Find<NavAgent>()) agent->SetEnabled(isFree);
}

// A speed of 4 with modifier 0.5 becomes 6, and the division brings it back to 4. Modifier -1
// stores the 4 and halts the agent; a 0.5 added meanwhile raises the stored 4 to 6, which becomes
// the speed when the halt ends. The effect's map holds -1 at most once, so a second halt cannot
// overwrite the stored speed with 0.
void EffectControl::Speed(EffectTrigger trigger, float modifier) {
  NavAgent* agent = object().Find<NavAgent>();
  if (!agent || trigger == EffectTrigger::Removed) return;
  const bool ends = trigger == EffectTrigger::ModifierExpired;
  const float factor = 1 + modifier;
  if (factor != 0) {
    float& speed = speedBehindHalt_ ? *speedBehindHalt_ : agent->speed;
    speed = ends ? speed / factor : speed * factor;
  } else if (ends) {
    agent->speed = std::exchange(speedBehindHalt_, std::nullopt).value_or(agent->speed);
  } else {
    speedBehindHalt_ = std::exchange(agent->speed, 0.f);
  }
}

}  // namespace ember::kit
