/*
 * Sets up the unit on entry to each state: its steering, its animation and, in some, its sight.
 * While walking or patrolling, the fixed step compares the unit's place with its destination and
 * then gives up or moves on to the next waypoint.
 */
#include "kit/ai/AiStates.h"

#include "kit/ai/AiBehavior.h"
#include "kit/motion/NavAgent.h"
#include "kit/motion/Pathway.h"

namespace ember::kit {

void AiStateIdle::OnStateEnter(AiState&, AiState&) {
  // A blink, after which those who are already in sight enter it anew.
  SetSight(false);
  SetSight(true);
  Steer(false, false);
  Play("_sol_idle", true);
}

void AiStateMove::OnStateEnter(AiState&, AiState&) {
  SetSight(false);
  destination = aiBehavior->Target;
  // Leaves before Steer and Play, so that a walk with nowhere to go is never begun.
  if (!destination) return GiveUp();
  aiBehavior->navAgent->destination = destination->Position();
  Steer(true, true);
  Play("_sol_walk", true);
}

void AiStateMove::OnFixedStep() {
  if (!destination || StandsOn(*destination)) GiveUp();
}

void AiStateMove::GiveUp() {
  // Keeps the state from being changed to itself, which could otherwise happen from within its own
  // OnStateEnter.
  if (passiveAiState != this) aiBehavior->ChangeState(passiveAiState);
}

void AiStatePatrol::OnStateEnter(AiState&, AiState&) {
  SetSight(true);
  Steer(false, false);
  Play("_sol_idle", true);
}

void AiStatePatrol::OnFixedStep() {
  if (!destination || !StandsOn(destination->object())) return;
  // Without `loop` this is null after the last waypoint. The steps that follow then return early,
  // and the NavAgent keeps its old destination.
  destination = path->GetNextWaypoint(*destination, loop);
  UpdateDestination(false);
}

float AiStatePatrol::GetRemainingPath() const {
  if (!destination) return 0;
  return glm::distance(Vec2(object().Position()), destination->Point()) + path->GetPathDistance(*destination);
}

void AiStatePatrol::UpdateDestination(bool getNearestWaypoint) {
  if (getNearestWaypoint) destination = path->GetNearestWaypoint(object().Position());
  // While another state runs, the waypoint is only remembered, and the NavAgent is not redirected.
  if (IsEnabled() && destination) aiBehavior->navAgent->destination = destination->Point();
}

void AiStateDead::OnStateEnter(AiState&, AiState&) {
  if (aiBehavior->bodyObj) aiBehavior->bodyObj->SetActive(false);
  Steer(false, false);
  Play("_sol_death", false);
  if (anim) StartRoutine(SetDeActive());
}

Routine AiStateDead::SetDeActive() {
  constexpr Wait kFall{1};
  co_await kFall;
  SetActive(false);
}

}  // namespace ember::kit
