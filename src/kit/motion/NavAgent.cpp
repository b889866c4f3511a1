/*
 * Moves the unit a step towards its destination, derives the velocity from the change of position,
 * and then turns it. Near the destination it takes up the current position of the brain's target,
 * and so follows one that moves.
 */
#include "kit/motion/NavAgent.h"

#include "engine/time/Clock.h"
#include "kit/ai/AiBehavior.h"

namespace ember::kit {

namespace {

/// This near to its destination, a unit heads for where its target is now.
constexpr float kChaseDistance = 0.7f;

}  // namespace

void NavAgent::OnCreate() { aiBehavior = object().Find<AiBehavior>(); }

void NavAgent::OnFixedStep() {
  if (move) Walk();
  const Vec2 here = Here();
  velocity = (here - std::exchange(prevPosition, here)) / kFixedStep;
  if (turn) LookAt(destination - here);
}

void NavAgent::Walk() {
  const Vec2 next = MoveTowards(Here(), destination, speed * kFixedStep);
  object().SetPosition({next, 0});
  if (glm::distance(next, destination) < kChaseDistance && aiBehavior && aiBehavior->Target) {
    destination = aiBehavior->Target->Position();
  }
}

void NavAgent::LookAt(Vec2 direction) {
  float& facing = object().localScale.x;
  // The product is negative only when the two point opposite ways. A direction of 0 keeps the
  // facing.
  if (direction.x * facing < 0) facing = -facing;
}

}  // namespace ember::kit
