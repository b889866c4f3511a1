/*
 * Two slow checks that drive the game through the Driver and report by Require, which throws. One
 * leaves the game without input until a battle has paused and resumed and no timed effect is left.
 * The other writes the player's bonuses into a line of text, restarts, walks back to the main
 * scene and compares that line with a new one.
 */
#include "monkey/LastChecks.h"

#include <fmt/core.h>

#include "battle/LevelManager.h"
#include "core/Core.h"
#include "economy/ProductionManager.h"
#include "economy/StatManager.h"
#include "harness/Driver.h"
#include "mainscene/GManager.h"
#include "monkey/Checks.h"
#include "monkey/WayHome.h"

namespace ember {
namespace {

constexpr double kLongestBoost = 620;
constexpr double kLongestStage = 600;
constexpr int kMostStepsToMainScene = 2000;

bool HasAllRunOut() {
  const LevelManager& field = level();
  return !(field.isPowerUp || field.isSpeed || field.isShied || field.isArea || game().CheckSkillReadyInit() ||
           game().isGold2X || game().isPower2x || game().isHP2x || workshop().isBuringMode);
}

std::string Standing() {
  const StatManager& all = stats();
  return fmt::format(
      "power {}, health {}, gold {}, critical {} at {}, speed {} and {}, gifts every {}, {} gems, {} pieces",
      all.GetPowerPercent(), all.GetHpPer(), all.GetGoldPer(), all.GetCriPowerPer(), all.GetCriticalRatio(),
      all.GetSpeedPer(), all.GetMoveSpeedPer(), all.GetFreeTime(), std::string(player().baseData.jem),
      player().p_SwordList.Count());
}

}  // namespace

void CheckIdling(Driver& driver) {
  // Waiting for false and then for true proves a change. The state the game is in already could
  // meet either wait alone.
  for (const bool isFighting : {false, true}) {
    Require(driver.WaitUntil([&] { return level().isGameReady == isFighting; }, kLongestStage),
            "the stages stand still");
  }
  Require(driver.WaitUntil(HasAllRunOut, kLongestBoost), "a skill or a boost never runs out");
}

void CheckRestart(Driver& driver) {
  // Asked before the restart. While the record to save is not the player in play, the two lines
  // may differ, but the main scene must open all the same.
  const bool awaitsCloudRecord = &data().RecordToSave() != &player();
  const std::string before = Standing();
  driver.Restart();
  for (int step = 0; FollowGuide(driver, step); ++step) {
    Require(step < kMostStepsToMainScene, "the main scene does not open");
    driver.Step();
  }
  const std::string after = Standing();
  Require(awaitsCloudRecord || before == after, "a restart turns " + before + " into " + after);
}

}  // namespace ember
