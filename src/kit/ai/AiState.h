#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/rig/Rig.h"

namespace ember::kit {

class AiBehavior;

/// One state of a unit's brain, on the same object. Only the current one is enabled.
class AiState : public Component {
 public:
  enum class Trigger { TriggerEnter, TriggerStay, TriggerExit, FindTarget, NuckBack, Stun, Damage, Cooldown, Alone };
  struct AiTransaction {
    Trigger trigger;
    Ref<AiState> newState;
  };

  /// The first entry for a trigger wins.
  std::vector<AiTransaction> specificTransactions;

  virtual void OnStateEnter(AiState& /*previousState*/, AiState& /*newState*/) {}
  virtual void OnStateExit(AiState& /*previousState*/, AiState& /*newState*/) {}
  /// Answers whether the trigger had a transition.
  virtual bool OnTrigger(Trigger trigger, Collider& my, Collider& other);

 protected:
  void OnCreate() override;
  /// Plays the unit's own animation with this ending, if it has a rig.
  void Play(const std::string& suffix, bool loop) const;
  void Steer(bool move, bool turn) const;
  void SetSight(bool on) const;
  bool StandsOn(const Object& spot) const;

  Ref<Rig> anim;
  Ref<AiBehavior> aiBehavior;
};

/// A state that is nothing but its transitions.
class AiNuckBack : public AiState {};

}  // namespace ember::kit
