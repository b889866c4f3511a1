/*
 * Fights the last level of every dungeon with a late save and checks in the records that it was
 * won. A return to the normal stage marks the end of a fight, whether won or lost, so each fight
 * needs a check of its own afterwards.
 */
#include "battle/LevelManager.h"
#include "core/Core.h"
#include "core/save/NewGame.h"
#include "harness/SampleSaves.h"
#include "support/GameTest.h"

namespace ember {
namespace {

/// Every capped track stands just below its top, and neither a boost nor a skill is used.
class LastLevelsTest : public GameTest {
 protected:
  void SetUp() override {
    EnterMainScene([](Player& save) {
      MakeLateGame(save);
      save.stageData.ambushStage = kAmbushCount;
      save.stageData.prisonStage.pr_Floor = tables().json_Dungeon["prison"]["hp"].Count();
      // One below the top, so that a win has a last step to take.
      save.baseData.dragonClear = tables().json_Dungeon["dragon"]["reward"].Count() - 1;
    });
    Wait(1);
  }

  void FightItOut() {
    constexpr double kLongestRun = 600;
    // SetStage must have left the normal stage when it returns, or this wait would end at once. A
    // failed ASSERT leaves only this helper, and the test goes on.
    ASSERT_TRUE(WaitUntil([] { return level().stageType == STAGETYPE::NOR; }, kLongestRun));
  }

  void Fight(STAGETYPE dungeon) {
    level().SetStage(dungeon);
    FightItOut();
  }
};

TEST_F(LastLevelsTest, ARecordAtItsTopWinsTheLastLevelOfEveryDungeon) {
  level().SetAmbushStage(kAmbushCount - 1);
  FightItOut();
  EXPECT_EQ(Record().stageData.ambushClear, kAmbushCount - 1);

  Fight(STAGETYPE::PRISON);
  EXPECT_GT(Record().dic_Time.at("prison"), now()) << "only a win starts the cool-down";

  for (const auto hero :
       {STAGETYPE::hero_0, STAGETYPE::hero_1, STAGETYPE::hero_2, STAGETYPE::hero_3, STAGETYPE::hero_4}) {
    Fight(hero);
    EXPECT_EQ(level().heroAngerLv, LevelManager::kTopLevel) << ToString(hero);
  }

  Fight(STAGETYPE::ANGEL);
  EXPECT_EQ(level().angelLv, LevelManager::kTopLevel);

  Fight(STAGETYPE::DRAGON);
  EXPECT_EQ(Record().baseData.dragonClear, tables().json_Dungeon["dragon"]["reward"].Count());
}

}  // namespace
}  // namespace ember
