#pragma once

#include "kit/ai/AiState.h"

namespace ember::kit {

/// Stands and swings at a target in reach. The swings are for show: harm is the business of an Attack.
class AiStateAttack : public AiState {
 public:
  /// Picks the nearest of the candidates, and not the first.
  bool useTargetPriority = false;
  Ref<AiState> passiveAiState;
  Ref<Object> target;

  void OnStateEnter(AiState& previousState, AiState& newState) override;
  void OnStateExit(AiState&, AiState&) override { ResetTarget(); }
  bool OnTrigger(Trigger trigger, Collider& my, Collider& other) override;

 private:
  void OnSwitchOn() override;
  void OnFixedStep() override;
  Ref<Object> GetTopmostTarget();
  void Attack();
  void LoseTarget();
  void ResetTarget();

  /// Those reported in reach while there was no target.
  std::vector<Ref<Object>> targetsList;
  bool targetless = false;
  bool isReadyToAtk = false;
  bool hearsRig_ = false;
};

}  // namespace ember::kit
