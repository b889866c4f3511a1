/*
 * Feeds known numbers into the player's record, the relic stats and the boosts, and checks the
 * totals that the stat manager returns as text. The flat parts are summed first, then raised by
 * the sum of the percentages, then doubled by a boost. Percentages are held in hundredths of a
 * percent, so 10000 is 100%. The odd inputs make dropped fractions and missing parts visible in
 * the result.
 */
#include "economy/StatManager.h"

#include "core/Core.h"
#include "mainscene/GManager.h"
#include "support/GameTest.h"
#include "ui/layers/UI_P_03_02.h"

namespace ember {
namespace {

class StatManagerTest : public GameTest {
 protected:
  void SetUp() override { EnterMainScene(); }

  void Enchant(const char* stat, int level, const char* value) {
    Record().dic_Enchant.at(stat) = {.e_Lv = level, .e_Price = "1", .e_Val = value};
  }
};

TEST_F(StatManagerTest, AttackIsRaisedThenBoostedThenMadeCritical) {
  Record().baseData.power = "100";
  Record().dic_Sword.at(0).power = "50";
  // At level 0 an enchantment adds nothing, whatever its value: the attack stays at 100 + 50.
  Enchant("POWER", 0, "850");
  EXPECT_EQ(stats().GetPower(0, "0"), "150");
  EXPECT_EQ(stats().GetPower(1, "0"), "100") << "a sword that is not owned adds nothing";
  Record().SpiritData.sp_Spower = "1";
  // A hundredth of a percent of 150 would round down to 0, but the result is still 1.
  EXPECT_EQ(stats().GetSpiritPower(), "1");

  Enchant("POWER", 1, "851");
  Enchant("POWER_PER", 1, "1000");
  Enchant("CRITICALPOWER", 1, "5000");
  stats().UpdateStat("POWER", "1500");
  // Updates add up: the two calls make 2000, not 500.
  stats().UpdateStat("POWER", "500");
  game().isPower2x = true;
  // The flat sum is 100 + 50 + 851 = 1001. The raises 1000 + 2000 + 2000 make 50%, giving 1501
  // after the fraction is dropped, and the boost doubles that to 3002. Doubling before rounding
  // would give 3003.
  EXPECT_EQ(stats().GetPower(0, "2000"), "3002");
  EXPECT_EQ(stats().GetCriticalPower(0, "2000"), "4503");

  Record().SpiritData.sp_Spower = "5000";
  stats().UpdateStat("DARKSPIRITPOWER", "1000");
  // Without the extra 2000 the attack is 1301, doubled to 2602. The spirit takes half of it, 1301,
  // and its relic adds 10% of that share: 1431.
  EXPECT_EQ(stats().GetSpiritPower(), "1431");
}

TEST_F(StatManagerTest, HitPointsTakeEverySourcesShareAndThenTheBoost) {
  Enchant("HP", 1, "991");
  Enchant("HP_PER", 1, "100");
  Record().Dic_Zerak.at("HP") = {.dv_Lv = 1, .dv_Val = "200"};
  stats().UpdateStat("HP", "400");
  Record().SpiritData.sp_Hp = "800";
  data().runeHp = "1600";
  Record().list_Sol[0]->sol_HpPer = "3200";
  game().isHP2x = true;
  // The shares double from 100 to 3200, so a source that is left out or counted twice changes the
  // sum in its own way. Together they are 63%: 991 and the 10 already there give 1001, raised to
  // 1631 and doubled to 3262.
  EXPECT_EQ(stats().GetHp(0), "3262");
}

TEST_F(StatManagerTest, CounterRelicsPayForEachFullStep) {
  const struct {
    const char* key;
    SavedAmount BaseData::*counter;
    int step;
    bool raisesHp = false;
  } kCases[] = {
      {"COMPOSEPOWER", &BaseData::composeCounter, 500}, {"ARMYPOWER", &BaseData::solDeadCounter, 100},
      {"HEROPOWER", &BaseData::heroCounter, 30},        {"ATKPOWER", &BaseData::ambushCounter, 30},
      {"ROULETTEPOWER", &BaseData::rulletCounter, 50},  {"BOOKPOWER", &BaseData::newSwCounter, 50},
      {"PRISONHP", &BaseData::prisoncounter, 30, true}, {"ANGELHP", &BaseData::angelCounter, 30, true},
      {"MINEHP", &BaseData::miningCounter, 20, true},   {"ARMYHP", &BaseData::newSolcounter, 1, true},
  };
  for (const auto& [key, counter, step, raisesHp] : kCases) {
    stats().UpdateStat(key, "100");
    // One short of three full steps must pay for two: with a step of 500, 1499 / 500 is 2, times
    // 100 is 200. Setting the counter back to 0 afterwards keeps this relic out of the next row's
    // sum.
    Record().baseData.*counter = std::to_string(3 * step - 1);
    EXPECT_EQ(raisesHp ? stats().GetHpPer() : stats().GetPowerPercent(), "200") << key;
    Record().baseData.*counter = "0";
  }

  Record().stageData.bestStage = 250;
  stats().UpdateStat("STAGEPOWER", "0");
  EXPECT_EQ(stats().GetPowerPercent(), "0");
  stats().UpdateStat("STAGEPOWER", "777");
  // The stage relic follows another rule than the table above: its value of 777 does not multiply
  // the result, though a value of 0 switches it off.
  EXPECT_EQ(stats().GetPowerPercent(), "2");
}

TEST_F(StatManagerTest, OnlyKillGoldFollowsTheCurrentStageAndTheBoost) {
  Record().stageData.curStage = 0;
  Record().stageData.bestStage = 85;
  Enchant("GOLD", 0, "0");
  EXPECT_EQ(stats().GetGold(), "240");

  Enchant("GOLD", 0, "5");
  stats().UpdateStat("GOLD", "5000");
  game().isGold2X = true;
  // The relic adds half and the boost doubles, so 1080 is 360 * 1.5 * 2. The reward is 2400 * 1.5,
  // without the doubling.
  EXPECT_EQ(stats().GetGold(), "1080");
  EXPECT_EQ(stats().GetGold_Reward(), "3600");
}

TEST_F(StatManagerTest, RelicsCutCoolDownsAndGrantRolls) {
  const float shield = stats().GetSkillTime("shield"), haste = stats().GetSkillTime("speedup");
  EXPECT_EQ(stats().GetFreeTime(), 900);
  stats().UpdateStat("2SKILLTIME", "2500");
  stats().UpdateStat("FREEGIFTTIME", "1000");
  stats().UpdateStat("2UPHP", "10000");
  stats().UpdateStat("2UPGOLD", "10000");

  EXPECT_FLOAT_EQ(stats().GetSkillTime("shield"), shield * 0.75f);
  EXPECT_EQ(stats().GetSkillTime("speedup"), haste);
  EXPECT_EQ(stats().ReturnSkillCoolPer("shield"), "25.00");
  EXPECT_EQ(stats().ReturnSkillCoolPer("speedup"), "0");
  EXPECT_EQ(stats().GetFreeTime(), 810);
  // 10000 makes the roll certain, so no luck is involved. GOLD stays false although its own stat
  // was raised just as far.
  EXPECT_TRUE(stats().Get2StepUp("HP"));
  EXPECT_FALSE(stats().Get2StepUp("POWER"));
  EXPECT_FALSE(stats().Get2StepUp("GOLD"));

  int goblins = 0;
  for (int i = 0; i < 10'000; ++i) goblins += stats().GoldGoblinActive();
  // 400 in 10,000 is a chance of 4%; the tolerance of 80 is about four standard deviations.
  EXPECT_NEAR(goblins, 400, 80) << "without any relic";
}

TEST_F(StatManagerTest, ASavedRelicCountsInTheMainScene) {
  // Enters the scene a second time with the level already in the save. No UpdateStat follows, so
  // the bonus can only come from entering.
  EnterMainScene([](Player& save) { save.Dic_RareRelic.at("rare_0").rc_Lv = 3; });
  const float bonus = std::stof(Record().Dic_RareRelic.at("rare_0").rc_Val[0]);
  ASSERT_GT(bonus, 0);
  EXPECT_FLOAT_EQ(stats().GetSpeed("100"), (100 + bonus) / 100);
}

TEST_F(StatManagerTest, ThePageShowsTheNumbersOfTheMoment) {
  Enchant("POWER", 1, "1234567");
  Enchant("POWER_PER", 1, "1299");
  Record().baseData.criRatio = 0.0525f;
  Record().Dic_NorRelic.at("nor_1").rc_Lv = 4;
  Record().Dic_NorRelic.at("nor_11").rc_Lv = 3;
  Record().list_LapCom[0].isCurrentTg = false;
  Record().list_LapCom[2].isCurrentTg = true;
  Record().list_LapCom[2].l_Lv = 4;
  UI_P_03_02::Get().OpenStat();

  // 1299 is shown as 12% with the rest cut off, the relic levels are summed as 4 + 3, and the lab
  // at index 2 with level 4 reads 3-4.
  for (const char* line : {"Attack :1,234,567(+12%)\n", " :5.25%\n", "\n\n\nRelic levels :7\n", "Merging lab :3-4"}) {
    EXPECT_TRUE(Shows(line));
  }
}

}  // namespace
}  // namespace ember
