#pragma once

#include "kit/ai/AiState.h"

namespace ember::kit {

class NavAgent;
class UnitInfo;

/// A unit's brain: a state machine whose states are the AiState components of its object. Switched off, as by a
/// stun, it halts its state; switched on again, that state goes on.
class AiBehavior : public Component {
 public:
  /// Looked up on the unit when left empty.
  Ref<NavAgent> navAgent;
  Ref<AiState> defaultState, deathState;
  Ref<AiState> previousState, currentState;
  /// The unit that its senses last pointed out.
  Ref<Object> Target;
  Ref<UnitInfo> unitInfo;
  Ref<Object> sightObj, bodyObj;

  /// Applies the UnitInfo, which must be filled by now, and enters the current state.
  void SetUp();
  /// A state that is not this unit's leads to the default one; an empty one changes nothing.
  void ChangeState(Ref<AiState> state);
  void GoToDefaultState();
  void SetDeath();
  /// Also while the brain is disabled.
  void OnTrigger(AiState::Trigger trigger, Collider& my, Collider& other);

 private:
  void OnCreate() override;
  void OnSwitchOn() override;
  void OnSwitchOff() override;
  void Enter(AiState& state);
  void DisableStates();

  std::vector<AiState*> aiStates;
  Ref<Rig> sk;
  /// Whether a state was running when the brain was last switched off.
  bool resumes_ = false;
};

}  // namespace ember::kit
