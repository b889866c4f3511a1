/*
 * Connects each state to the brain and rig that it finds at creation. The helpers steer, play and
 * set sight through the brain, and a trigger found in the state's own table goes back to the brain
 * as a change of state.
 */
#include "kit/ai/AiState.h"

#include <algorithm>

#include "kit/ai/AiBehavior.h"
#include "kit/motion/NavAgent.h"
#include "kit/unit/UnitInfo.h"

namespace ember::kit {

void AiState::OnCreate() {
  aiBehavior = object().Find<AiBehavior>();
  anim = object().FindInChildren<Rig>();
}

bool AiState::OnTrigger(Trigger trigger, Collider& /*my*/, Collider& /*other*/) {
  const auto match = std::ranges::find(specificTransactions, trigger, &AiTransaction::trigger);
  if (match == specificTransactions.end()) return false;
  aiBehavior->ChangeState(match->newState);
  return true;
}

void AiState::Play(const std::string& suffix, bool loop) const {
  if (anim) anim->Play(aiBehavior->unitInfo->animNumber + suffix, loop);
}

void AiState::Steer(bool move, bool turn) const {
  aiBehavior->navAgent->move = move;
  aiBehavior->navAgent->turn = turn;
}

void AiState::SetSight(bool on) const {
  if (aiBehavior->sightObj) aiBehavior->sightObj->SetActive(on);
}

// Leaves depth out, since NavAgent sets a walking unit's depth to 0 whatever the spot's is.
bool AiState::StandsOn(const Object& spot) const {
  constexpr float kSameSpot = 1e-5f;
  return glm::distance(Vec2(object().Position()), Vec2(spot.Position())) < kSameSpot;
}

}  // namespace ember::kit
