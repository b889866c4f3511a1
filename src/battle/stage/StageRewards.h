#pragma once

#include <string>

#include "core/lib/Enums.h"

/// What each stage pays and counts when it ends: the rolls, the reward grid, cool-downs and quest counters.
namespace ember::StageRewards {

/// BaseData::dragonClear stops here.
inline constexpr int kLastDragon = 18;

/// Moves on to the next normal stage, which may be a new best.
void AdvanceStage();
/// `number` counts from 0.
void PayAmbush(int number);
/// The two pieces of PayAmbush that a sweep shares.
void StartAmbushCoolDown(int number);
void PayAmbushSpoils(const std::string& stones, const std::string& souls);
void CountLostAmbush();
/// `isFloorBelow`: the fight was on the floor under the player's own.
void PayPrison(bool isFloorBelow);
/// At level 0 both only say that there is no reward.
void PayHero(STAGETYPE hero, int angerLv);
void PayAngel(int angelLv);
void PayDragon();
void CountKill();

}  // namespace ember::StageRewards
