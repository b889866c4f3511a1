#pragma once

#include "kit/ai/AiState.h"

namespace ember::kit {

class Pathway;
class Waypoint;

/// Stands and looks about.
class AiStateIdle : public AiState {
 public:
  void OnStateEnter(AiState& previousState, AiState& newState) override;
};

/// Walks to the brain's target.
class AiStateMove : public AiState {
 public:
  /// Where it goes on arrival, and when there is no target.
  Ref<AiState> passiveAiState;

  void OnStateEnter(AiState& previousState, AiState& newState) override;
  void OnStateExit(AiState&, AiState&) override { Steer(false, false); }

 private:
  void OnFixedStep() override;
  void GiveUp();

  Ref<Object> destination;
};

/// Keeps track of the next waypoint of a path. It does not set the unit walking.
class AiStatePatrol : public AiState {
 public:
  Ref<Pathway> path;
  bool loop = false;
  Ref<Waypoint> destination;

  void OnStateEnter(AiState& previousState, AiState& newState) override;
  void OnStateExit(AiState&, AiState&) override { Steer(false, false); }
  /// 0 without a destination.
  float GetRemainingPath() const;
  void UpdateDestination(bool getNearestWaypoint);

 private:
  void OnFixedStep() override;
};

/// Falls, and then switches the unit off.
class AiStateDead : public AiState {
 public:
  void OnStateEnter(AiState& previousState, AiState& newState) override;

 private:
  Routine SetDeActive();
};

}  // namespace ember::kit
