/*
 * Starts at most one dungeon fight a round, and only while the stage type is `NOR`. `Tend` asks
 * the dungeons in order of preference, and the first that answers true ends the round; won
 * ambushes are skipped only when none does. An `Attempt` remembers the level, best stage and time
 * of an entry, so that a level that was not passed is not entered over and over.
 */
#include "bot/chores/Raider.h"

#include "battle/LevelManager.h"
#include "battle/stage/StageRewards.h"
#include "mainscene/GManager.h"
#include "mainscene/Unlocks.h"
#include "mainscene/missions/MissionUI.h"
#include "menus/dungeon/Deadline.h"

namespace ember {
namespace {

/// A lost level is worth another try after so much growth of the best stage, or so many seconds.
constexpr double kGrowth = 1.06;
constexpr double kPatience = 20 * 60;
constexpr double kRefillSeconds = 3;
constexpr const char* kBoardButton = "menu/contents/board_btn";

const StageData& Progress() { return player().stageData; }

}  // namespace

bool Raider::Attempt::IsWorthIt(int wanted) const {
  // The default level of -1 differs from any level counted from 0, so a first attempt passes.
  // After an entry at best stage 1000, the same level passes again at 1061 but not at 1050, or
  // else after 20 minutes.
  return wanted != level || Progress().bestStage > bestStage * kGrowth || PlayTime() > time + kPatience;
}

Raider::Attempt Raider::Attempt::At(int level) { return {level, Progress().bestStage, PlayTime()}; }

void Raider::Tend() {
  if (level().stageType != STAGETYPE::NOR || Progress().bestStage < kAmbushStage) return;
  if (EnterPrison() || SpendTry("hero", kHeroStage, Progress().hero_R_Count) ||
      SpendTry("angel", kAngelStage, Progress().angel_R_Count) || EnterDragon() || EnterAmbush()) {
    return;
  }
  SkipWonAmbushes();
}

bool Raider::EnterAmbush() {
  const int newest = Progress().ambushStage - 1;
  const bool isNew = Deadline::OfAmbush(newest).IsReady() && ambush_.IsWorthIt(newest);
  // A skipped ambush does not count for the mission.
  const bool isAskedFor = game().missionUI->curMission == "ambush" && Deadline::OfAmbush(0).IsReady();
  if (!isNew && !isAskedFor) return false;
  way.Open({"dungeon", "ambush"});
  way.TapAndAgree("menu/contents/ambush/" + std::to_string(isNew ? newest : 0) + "/enter");
  // The old ambush entered for the mission is not recorded, as it would overwrite the wait for the
  // newest one.
  if (isNew) ambush_ = Attempt::At(newest);
  return true;
}

void Raider::SkipWonAmbushes() {
  // Half of them at a time, to spare the way to the menu.
  const int lastWon = Progress().ambushStage - 2;
  // With `ambushStage` at 10 the last one won is 8, and the skip waits until ambush 4 is ready.
  if (lastWon < 0 || !Deadline::OfAmbush(lastWon / 2).IsReady()) return;
  way.Open({"dungeon", "ambush"});
  way.Tap(kBoardButton);
}

bool Raider::EnterPrison() {
  if (Progress().bestStage < kPrisonStage) return false;
  if (!Deadline{"prison"}.IsReady()) {
    // A running cool-down shows that the floor entered last was won; `wonFloor_` rises nowhere
    // else.
    wonFloor_ = std::max(wonFloor_, enteredFloor_);
    return false;
  }
  const int floor = Progress().prisonStage.pr_Floor;
  // With floor 5 offered and 4 won, 5 is tried; until another try at it is worthwhile, floor 4 is
  // entered instead. Floor 1 has none below it, so it is entered again once won, and left alone
  // for a while after a loss.
  const bool goesUp = floor > wonFloor_ ? prison_.IsWorthIt(floor) : floor == 1;
  if (!goesUp && floor == 1) return false;
  way.Open({"dungeon", "prison"});
  way.TapAndAgree(goesUp ? "menu/contents/prison/enter" : "menu/contents/prison/below");
  enteredFloor_ = goesUp ? floor : floor - 1;
  if (goesUp) prison_ = Attempt::At(floor);
  return true;
}

// `tries` must stay a reference into the save: the wait below watches it change, and a copy would
// keep its 0.
bool Raider::SpendTry(const std::string& dungeon, int opensAt, const int& tries) {
  if (Progress().bestStage < opensAt || (tries == 0 && !Deadline{dungeon}.IsReady())) return false;
  way.Open({"dungeon", dungeon});
  // The tries come back only while their board is showing.
  way.hands.Await([&] { return tries > 0; }, kRefillSeconds);
  way.TapAndAgree(kBoardButton);
  return true;
}

bool Raider::EnterDragon() {
  const int dragon = player().baseData.dragonClear;
  if (Progress().bestStage < kDragonStage || dragon >= StageRewards::kLastDragon || !dragon_.IsWorthIt(dragon)) {
    return false;
  }
  way.Open({"dungeon", "dragon"});
  way.TapAndAgree(kBoardButton);
  dragon_ = Attempt::At(dragon);
  return true;
}

}  // namespace ember
