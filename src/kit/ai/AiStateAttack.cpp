/*
 * Holds a unit in place, facing its target, and swings for as long as that target stays in reach.
 * Contacts come in through OnTrigger: without a target they collect candidates, and with one they
 * start swings or, on its exit, end the fight. The fixed step picks from the candidates, or
 * changes to passiveAiState when there is still no target.
 */
#include "kit/ai/AiStateAttack.h"

#include <algorithm>

#include "kit/ai/AiBehavior.h"
#include "kit/motion/NavAgent.h"
#include "kit/unit/UnitInfo.h"

namespace ember::kit {

void AiStateAttack::OnSwitchOn() {
  // The flag keeps the rig to one handler, however often the state is switched on.
  if (!anim || std::exchange(hearsRig_, true)) return;
  anim->OnEvent([self = Ref(this)](const std::string& event) {
    if (self && event == "end") self->isReadyToAtk = true;
  });
}

void AiStateAttack::OnStateEnter(AiState&, AiState&) {
  Steer(false, true);
  if (aiBehavior->Target) {
    target = aiBehavior->Target;
    aiBehavior->navAgent->destination = target->Position();
  }
  isReadyToAtk = true;
}

bool AiStateAttack::OnTrigger(Trigger trigger, Collider& my, Collider& other) {
  if (AiState::OnTrigger(trigger, my, other)) return true;
  const bool isTarget = target == &other.object();
  if (trigger == Trigger::TriggerStay && !target) targetsList.emplace_back(other.object());
  if (trigger == Trigger::TriggerStay && isTarget) Attack();
  if (trigger == Trigger::TriggerExit && isTarget) LoseTarget();
  return false;
}

void AiStateAttack::OnFixedStep() {
  if (!target && !targetsList.empty()) target = GetTopmostTarget();
  // One step of grace, in which the contacts can name a candidate.
  if (!target && std::exchange(targetless, true)) aiBehavior->ChangeState(passiveAiState);
}

Ref<Object> AiStateAttack::GetTopmostTarget() {
  // Empties the list as it takes it, so that the next pick sees only contacts reported later.
  std::vector<Ref<Object>> candidates = std::exchange(targetsList, {});
  if (!useTargetPriority) return candidates.front();
  std::erase(candidates, Ref<Object>());
  if (candidates.empty()) return nullptr;
  return std::ranges::min(candidates, {}, [here = object().Position()](const Ref<Object>& candidate) {
    return glm::distance(here, candidate->Position());
  });
}

void AiStateAttack::Attack() {
  // The type is tested first, so only a melee unit uses up its readiness. The rig's "end" event
  // gives it back, which keeps one swing from cutting off another.
  if (aiBehavior->unitInfo->type == ATKTYPE::MELEE && std::exchange(isReadyToAtk, false)) Play("_sol_atk_0", false);
}

void AiStateAttack::LoseTarget() {
  ResetTarget();
  aiBehavior->ChangeState(passiveAiState);
}

void AiStateAttack::ResetTarget() {
  target = nullptr;
  targetless = false;
  isReadyToAtk = true;
}

}  // namespace ember::kit
