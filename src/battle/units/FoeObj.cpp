/*
 * Points a marching enemy at the live squad list and sets its reach by its type of attack.
 */
#include "battle/units/FoeObj.h"

#include "battle/LevelManager.h"

namespace ember {
namespace {

constexpr float kMeleeReach = 0.7f;
constexpr float kRangedReach = 5;

}  // namespace

void FoeObj::SetUp() {
  // Set here because switching on has put the common reach in place.
  distance = unitStr.type == ATKTYPE::RANGE ? kRangedReach : kMeleeReach;
  targetList = &level().solList;
  SetUpAsEnemy();
}

void FoeObj::Approach(Vec2 goal) {
  StepTowards(goal);
  if (DistanceTo(goal) < distance) ChangeState(STATE::ATTACK);
}

}  // namespace ember
