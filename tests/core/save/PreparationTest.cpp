/*
 * Tests the steps that make a record ready for play: SetInitData for a new game, the daily quests,
 * presents, relic values, and SetNewData for records from earlier tables. Each test starts from a
 * fresh new game in the fixture and changes it or the context, whose clock and random draws are
 * replaceable. Results are read member by member, or as JSON where the whole record must match.
 */
#include <gmock/gmock.h>

#include "core/save/LoadedGame.h"
#include "core/save/Playable.h"
#include "core/save/RecordJson.h"
#include "core/save/SampleGames.h"
#include "engine/base/Error.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;

class PreparationTest : public testing::Test, protected SampleGames {
 protected:
  // Built from the context in the SampleGames base, which is initialized before the members of
  // this class.
  Player player = NewGame();
};

TEST_F(PreparationTest, ANewGameOwnsOneSwordOneSoldierAndOneMine) {
  // All 41 swords have a row from the start, numbered 0 to 40; level 0 marks those not yet owned.
  EXPECT_EQ(player.dic_Sword.Count(), 41);
  EXPECT_EQ(player.dic_Sword.at(0).lv, 1);
  EXPECT_EQ(player.dic_Sword.at(1).lv, 0);
  ASSERT_EQ(player.list_Sol.Count(), 1);
  EXPECT_EQ(player.list_Sol[0]->sol_Class, "D");
  EXPECT_EQ(player.list_Sol[0]->sol_NumberOfCall, 12);
  EXPECT_EQ(player.Dic_Mine.at("mine_0"), 1);
  EXPECT_EQ(player.Dic_Mine.at("mine_6"), 0);
  EXPECT_TRUE(player.list_LapCom[0].isCurrentTg);
  EXPECT_EQ(player.dic_Time.at("ambush_26"), kNotYet);
  EXPECT_FALSE(player.dic_Time.contains("lastcon"));
  // The JSON shows what the members can't: null for absent, as against an empty text or list.
  const std::string json = ObjectToJson(player);
  for (const char* piece :
       {R"("armyDeadCounter":null)", R"("tutoCounter":null)", R"("selLang":"Japanese")", R"("p_SwordList":[])",
        R"("pack_08":false},)", R"("List_Present":null)", R"("P_Store":{"isPurchasedBowl":false,)", R"("ca_Val":"")"}) {
    EXPECT_THAT(json, HasSubstr(piece));
  }
}

TEST_F(PreparationTest, LookingUpWhatIsNotThereNamesIt) {
  EXPECT_THAT([&] { player.Dic_SolMerge.at("ZZ"); }, testing::ThrowsMessage<Error>(HasSubstr("\"ZZ\"")));
  EXPECT_THAT([&] { player.list_Sol[-1]; }, testing::ThrowsMessage<Error>(HasSubstr("[-1]")));
}

TEST_F(PreparationTest, TheDailyDrawReplacesYesterdaysQuestsInTheOrderDrawn) {
  // Leaves progress on a quest that is drawn again the next day, to show that it starts over at
  // "0".
  player.Dic_Daily.at("d_playtime").curVal = "99";
  context.now = context.now.AddDays(1);
  // Stands in for chance and checks the request as well: five different indices from 0 up to, but
  // not including, 8.
  context.drawDistinct = [](int length, int min, int max) {
    EXPECT_EQ(std::tuple(length, min, max), std::tuple(5, 0, 8));
    return std::vector{2, 7, 0, 1, 4};
  };
  SetDailyNew(player, context);
  // The dictionary iterates in the order of insertion, so the keys appear in the order 2, 7, 0, 1,
  // 4 of the draw.
  EXPECT_THAT(std::vector(player.Dic_Daily.begin(), player.Dic_Daily.end()),
              ElementsAre(Key("d_prison"), Key("d_playtime"), Key("d_kill"), Key("d_ambush"), Key("d_ads")));
  EXPECT_EQ(player.Dic_Daily.at("d_playtime").curVal, "0");
  EXPECT_EQ(player.dic_Time.at("daily"), context.now);
}

TEST_F(PreparationTest, PresentsAreOnlyEverAdded) {
  player.List_Present.push_back({true});
  // The first table has three rewards and lengthens the list from 1 to 3. The second has only one,
  // and the list must keep its length and the present already taken.
  for (const char* lang : {R"({"present":{"reward":[1,2,3]}})", R"({"present":{"reward":[1]}})"}) {
    SetPresent(player, Table::Parse(lang, "lang"));
    EXPECT_THAT(player.List_Present, ElementsAre(Present{true}, Present{false}, Present{false}));
  }
}

TEST_F(PreparationTest, RelicValuesFollowFromTheirLevels) {
  Player stored;
  stored.Dic_NorRelic.Set("nor_0", player.Dic_NorRelic.at("nor_0")).rc_Lv = 4;
  stored.Dic_RareRelic.Set("rare_0", player.Dic_RareRelic.at("rare_0")).rc_Val[0] = "999";
  // Value is table figure times level: 25 × 4 = 100 and 3 × 4 = 12. The rare relic is at level 0,
  // so its stored "999" gives way to "0". Normal relics are reported before rare ones.
  const Table table = Table::Parse(R"({"normal":{"nor_0":{"val":[25,3]}},"rare":{"rare_0":{"val":[7,7]}}})", "relic");
  std::vector<std::string> stats, values;
  RecomputeRelics(stored, table, [&](const std::string& stat, const std::string& value) {
    stats.push_back(stat);
    values.push_back(value);
  });
  EXPECT_THAT(values, ElementsAre("100", "12", "0", "0"));
  EXPECT_EQ(stats[1], stored.Dic_NorRelic.at("nor_0").rc_Stat[1]);
  EXPECT_EQ(stored.Dic_RareRelic.at("rare_0").rc_Val[0], "0");
}

TEST_F(PreparationTest, AnOlderRecordIsBroughtUpToDateOnce) {
  BaseData& base = player.baseData;
  base.gachaTicket = SavedAmount();
  base.bestMeterScore = "";
  base.dicGrowthPack = {};
  base.dicPack.at("pack_02") = true;
  player.Dic_SolMerge = {};
  player.List_Rune = {};
  player.dic_Time.erase("ambush_20");
  // Both times are set, but only that of ambush_18 is to be reset by SetNewData.
  player.dic_Time.at("ambush_17") = player.dic_Time.at("ambush_18") = context.now;
  // The test keeps its own pointer, so the soldier can still be inspected wherever the list puts
  // him.
  const auto veteran = std::make_shared<Solider>(
      Solider{.sol_Class = "rare", .sol_CardNumber = 2, .sol_Lv = 3, .sol_Grade = 28, .isLock = true});
  player.list_Sol.push_back(veteran);
  // The first sword lies just within the allowed range at x = 10 and stays; the second, at 10.5,
  // is moved to (8, 0, 1).
  for (const qzLib::Vector3S pos : {qzLib::Vector3S(10, -2, 0), qzLib::Vector3S(10.5F, 0, 0)}) {
    player.p_SwordList.push_back(std::make_shared<P_Sword>(P_Sword{pos}));
  }

  SetNewData(player, context);
  EXPECT_EQ(base.gachaTicket, "0");
  EXPECT_EQ(base.bestMeterScore, "0");
  EXPECT_EQ(base.newSolcounter, "2");
  EXPECT_EQ(base.dicGrowthPack.Count(), 3);
  EXPECT_TRUE(base.dicPack.at("pack_02"));
  EXPECT_FALSE(base.dicPack.at("sr_pack"));
  EXPECT_EQ(player.List_Rune.Count(), 15);
  EXPECT_EQ(player.dic_Time.at("ambush_17"), context.now);
  EXPECT_EQ(player.dic_Time.at("ambush_18"), kNotYet);
  EXPECT_EQ(player.Dic_SolMerge.at("R"), 8);
  EXPECT_EQ(std::tuple(veteran->sol_Lv, veteran->sol_CardNumber, veteran->isLock), std::tuple(1, 0, true));
  EXPECT_EQ(player.p_SwordList[0]->pos, qzLib::Vector3S(10, -2, 0));
  EXPECT_EQ(player.p_SwordList[1]->pos, qzLib::Vector3S(8, 0, 1));

  // Sets the time that the first run cleared. A second run must leave this and everything else
  // alone, or players would lose progress at each start.
  player.dic_Time.at("ambush_18") = context.now;
  const std::string prepared = ObjectToJson(player);
  SetNewData(player, context);
  EXPECT_EQ(ObjectToJson(player), prepared);
}

TEST_F(PreparationTest, ASaveFromBeforeATableGrewGainsTheNewRowsAndKeepsItsOwn) {
  Player current = NewGame();
  // Gives levels to rows next to those removed below, so that refilling the tables can't overwrite
  // them unnoticed.
  current.dic_Sword.at(39).lv = current.Dic_NorRelic.at("nor_10").rc_Lv = 3;
  // Brings the model record to its final state first, since the two are compared as whole texts.
  SetNewData(current, context);
  Player older = current;
  older.dic_Sword.erase(40);
  // Goes together with sword 40: RequirePlayable refuses a record that lacks only the carve row.
  older.dic_Carve.erase(40);
  older.Dic_NorRelic.erase("nor_11");
  for (const char* key : {"rare_8", "rare_9"}) older.Dic_RareRelic.erase(key);
  older.Dic_Achivement.erase("playtime");

  // The shortened record must pass the check before SetNewData has filled its gaps.
  RequirePlayable(older, context.tables);
  SetNewData(older, context);
  EXPECT_EQ(ObjectToJson(older), ObjectToJson(current));
}

}  // namespace
}  // namespace ember
