/*
 * Settles a stage when it ends: it rolls the amounts, doubles some of them while a bonus holds,
 * opens the reward grid and moves the counters. Amounts travel as decimal text, as the big-number
 * helpers need them. The counting helpers differ in reach: Count feeds the lifetime quest and the
 * mission, CountDailyToo adds the daily quest, and CountRun feeds the lifetime quest and the base
 * data but no mission.
 */
#include "battle/stage/StageRewards.h"

#include <algorithm>

#include "battle/stage/EnemyValues.h"
#include "core/Core.h"
#include "economy/StatManager.h"
#include "mainscene/GManager.h"
#include "mainscene/InfoManger.h"
#include "mainscene/missions/MissionUI.h"
#include "ui/Feedback.h"
#include "ui/layers/UI_P_04.h"

namespace ember::StageRewards {
namespace {

// Cool-downs in seconds.
constexpr int kAmbushCoolDown = 300;
// Ambush 0 waits 300 seconds, ambush 3 waits 300 + 3 * 30 = 390.
constexpr int kCoolDownPerAmbush = 30;
constexpr int kPrisonCoolDown = 300;

constexpr int kMostPrisonGems = 5;
constexpr int kFloorsPerExtraGem = 25;
constexpr int kStonesPerAngerLevel = 10;
/// From hero_0 on.
constexpr const char* kHeroStones[] = {"bluestone", "purflestone", "redstone", "yellowstone", "pinkstone"};

/// Both ends included.
std::string Roll(int least, int most) { return std::to_string(Lib::GetRanIntValue(least, most + 1)); }

std::string Roll(Node range) { return Roll(range[0].Int(), range[1].Int()); }

std::string DoubledIf(bool isLucky, const std::string& amount) {
  return isLucky ? Lib::TimesBiginteger(amount, "2") : amount;
}

// The two lists match by position, so each type needs its amount at the same index.
void Pay(const std::vector<std::string>& types, const std::vector<std::string>& amounts) {
  UI_P_04::Get().OpenReward(types, amounts, true, true);
  audio().EffSound("success");
}

/// For the lifetime quest and the mission of that name.
void Count(const std::string& deed) {
  game().AddAchivement(false, deed, "1");
  game().missionUI->UpdateData(deed);
}

void CountDailyToo(const std::string& deed) {
  game().AddAchivement(true, "d_" + deed, "1");
  Count(deed);
}

void CountRun(const std::string& dungeon) {
  game().AddAchivement(false, dungeon, "1");
  data().BaseDataUpdate(dungeon);
}

// Stores the moment at which the wait ends, not its length.
void StartCoolDown(const std::string& key, int seconds) { player().dic_Time.Set(key, now().AddSeconds(seconds)); }

}  // namespace

void CountKill() { CountDailyToo("kill"); }

void AdvanceStage() {
  StageData& progress = player().stageData;
  // Below the best stage only curStage moves: from 7 with a best of 9 it becomes 8 and nothing is
  // counted. From 9 it becomes 10, a new best.
  if (++progress.curStage <= progress.bestStage) return;
  progress.bestStage = progress.curStage;
  Count("stage");
  game().CheckFlag();
  notices().CheckStore("growthpack");
}

void StartAmbushCoolDown(int number) {
  StartCoolDown("ambush_" + std::to_string(number), kAmbushCoolDown + number * kCoolDownPerAmbush);
}

void PayAmbushSpoils(const std::string& stones, const std::string& souls) {
  const Node types = tables().json_Dungeon["ambush"]["rewardtype"];
  Pay({types[0].Text(), types[1].Text()}, {stones, souls});
}

void PayAmbush(int number) {
  StageData& progress = player().stageData;
  // Winning an earlier ambush again must not lower the record.
  progress.ambushClear = std::max(progress.ambushClear, number);
  StartAmbushCoolDown(number);
  data().UpdateStageData(STAGETYPE::AMBUSH);

  const Node ranges = EnemyValues::AmbushEntry(number)["rewardnum"];
  const std::string stones = Roll(ranges[0]);
  const std::string souls = Roll(ranges[1]);
  // The bonus is applied here and to the stones alone; PayAmbushSpoils pays what it is given.
  PayAmbushSpoils(DoubledIf(stats().Get2XPROTECTSTONE(), stones), souls);
  CountDailyToo("ambush");
  data().BaseDataUpdate("ambush");
}

void CountLostAmbush() {
  // A lost run counts for the daily and the lifetime quest, but not for the mission.
  game().AddAchivement(true, "d_ambush", "1");
  CountRun("ambush");
}

void PayPrison(bool isFloorBelow) {
  StartCoolDown("prison", kPrisonCoolDown);
  const int floor = player().stageData.prisonStage.pr_Floor;
  const int below = floor - 1;
  // From floor 51, a fight on the floor below rolls 1 to 51 + 50 / 25 = 53 gems and 50 to 150
  // stones. On floor 51 itself it is 1 to 5 gems and 51 to 102 stones.
  const std::string gems = Roll(1, isFloorBelow ? floor + below / kFloorsPerExtraGem : kMostPrisonGems);
  const std::string stones = isFloorBelow ? Roll(below, 3 * below) : Roll(floor, 2 * floor);
  Pay({"jem", "dstone"}, {gems, DoubledIf(stats().Get2XDARKSTONE(), stones)});
  CountDailyToo("prison");
  data().BaseDataUpdate("prison");
}

void PayHero(STAGETYPE hero, int angerLv) {
  if (angerLv > 0) {
    // The index is the distance from hero_0, so the argument must be one of the five hero types.
    const char* stone = kHeroStones[static_cast<int>(hero) - static_cast<int>(STAGETYPE::hero_0)];
    Pay({stone}, {DoubledIf(stats().Get2XUPGRADESTONE(), std::to_string(angerLv * kStonesPerAngerLevel))});
  } else {
    Toast("noreward");
  }
  CountRun("hero");
}

void PayAngel(int angelLv) {
  if (angelLv > 0) {
    const std::string& wings = tables().json_Dungeon["angel"]["reward"][angelLv - 1].Text();
    Pay({"wing"}, {DoubledIf(stats().Get2XANGELWING(), wings)});
  } else {
    Toast("noreward");
  }
  CountRun("angel");
}

void PayDragon() {
  int& dragonClear = player().baseData.dragonClear;
  // Picked before the counter moves: a counter of 4 pays entry 4 and then becomes 5. At
  // kLastDragon it stays, and further wins pay that entry again.
  const Node reward = tables().json_Dungeon["dragon"]["reward"][dragonClear];
  if (dragonClear < kLastDragon) ++dragonClear;
  Pay({"soul", "jem"}, {reward[1].Text(), reward[0].Text()});
}

}  // namespace ember::StageRewards
