/*
 * Runs a unit by states, of which Enter leaves just one enabled. OnCreate gathers the states and
 * switches them off, SetUp copies the unit's values to its parts and enters the current state, and
 * from then on ChangeState moves between them. Switching the object off pauses the enabled state,
 * and switching it on resumes that state without a new entry.
 */
#include "kit/ai/AiBehavior.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "kit/motion/NavAgent.h"
#include "kit/unit/UnitInfo.h"

namespace ember::kit {

namespace {

std::string Describe(const AiState& state) {
  const std::string type = TypeName(typeid(state));
  return state.object().name + " (" + type.substr(type.rfind(':') + 1) + ")";
}

}  // namespace

void AiBehavior::OnCreate() {
  if (sightObj) sightObj->SetActive(false);
  if (!navAgent) navAgent = object().FindInChildren<NavAgent>();
  sk = object().FindInChildren<Rig>();
  unitInfo = object().Find<UnitInfo>();
  navAgent->move = false;
  aiStates = object().FindAll<AiState>();
  DisableStates();
  if (aiStates.empty()) return LogError("No AI states found");
  if (!defaultState) return LogError("AI have no default state");
  previousState = currentState = defaultState;
}

void AiBehavior::SetUp() {
  if (currentState) currentState->SetEnabled(true);
  if (sk) {
    sk->SetSkin(unitInfo->skinName);
    sk->timeScale = unitInfo->atkSpeed;
  }
  navAgent->speed = unitInfo->moveSpeed;
  if (sightObj) sightObj->SetActive(true);
  if (bodyObj) bodyObj->SetActive(true);
  ChangeState(currentState);
}

void AiBehavior::ChangeState(Ref<AiState> state) {
  if (!state) return;
  // Only a state found on this object may be entered; for any other the unit falls back to its
  // default.
  if (std::ranges::count(aiStates, state.Get()) > 0) return Enter(*state);
  LogInfo("No such state " + Describe(*state));
  if (!defaultState) return;
  GoToDefaultState();
  LogInfo("Go to default state " + Describe(*defaultState));
}

void AiBehavior::GoToDefaultState() {
  if (defaultState) Enter(*defaultState);
}

void AiBehavior::SetDeath() {
  if (bodyObj) bodyObj->SetActive(false);
  ChangeState(deathState);
}

void AiBehavior::OnTrigger(AiState::Trigger trigger, Collider& my, Collider& other) {
  if (!currentState) return LogInfo("Current sate is null");
  currentState->OnTrigger(trigger, my, other);
}

void AiBehavior::OnSwitchOn() {
  // Without this, a unit whose target fell during a stun would stand for good.
  if (std::exchange(resumes_, false) && currentState) currentState->SetEnabled(true);
}

void AiBehavior::OnSwitchOff() {
  // This must be read before DisableStates clears it. A state that was already off is not resumed.
  resumes_ = currentState && currentState->IsEnabled();
  DisableStates();
}

void AiBehavior::Enter(AiState& state) {
  previousState = std::exchange(currentState, state);
  // The old state exits before it is disabled, when currentState is already the new one. Entering
  // the current state again runs its exit and its entry too.
  if (previousState) previousState->OnStateExit(*previousState, state);
  DisableStates();
  currentState->SetEnabled(true);
  currentState->OnStateEnter(previousState ? *previousState : state, *currentState);
}

void AiBehavior::DisableStates() {
  for (AiState* state : aiStates) state->SetEnabled(false);
}

}  // namespace ember::kit
