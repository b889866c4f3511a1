/*
 * Tests RequirePlayable, which checks a record against the shipped tables and throws an Error that
 * names the offending member. One test passes sound records through it and compares their JSON
 * before and after; the other damages a late game in one place at a time and looks for the name in
 * the message.
 */
#include "core/save/Playable.h"

#include <gmock/gmock.h>

#include <cmath>

#include "core/save/RecordJson.h"
#include "core/save/SampleGames.h"
#include "engine/base/Error.h"

namespace ember {
namespace {

class PlayableTest : public testing::Test, protected SampleGames {};

TEST_F(PlayableTest, AcceptsNewLateAndOlderRecordsAndLeavesThemAlone) {
  // Takes away members and keys that an older record may lack. Such gaps must pass here, because
  // SetNewData fills them in only later.
  Player older = LateGame();
  older.baseData.gachaTicket = older.baseData.runeCounter = SavedAmount();
  older.baseData.dicPack = {};
  older.baseData.dailyNum = 2'026'031'400;
  older.Dic_SolMerge = {};
  older.List_Rune = {};
  for (const char* key : {"ambush_20", "ambush_26", "rullet"}) older.dic_Time.erase(key);
  *older.list_Sol[0] = {.sol_Class = "special", .sol_Lv = 9, .sol_Grade = 36};
  // A position far off is no reason to refuse a record.
  older.p_SwordList[0]->pos.x = 99;
  for (const Player& player : {NewGame(), LateGame(), older}) {
    const std::string before = ObjectToJson(player);
    RequirePlayable(player, context.tables);
    EXPECT_EQ(ObjectToJson(player), before);
  }
}

TEST_F(PlayableTest, TurnsDownWhatWouldFailInPlayAndSaysWhat) {
  // Each entry pairs a text that the message must contain with one change to a late game. The
  // cases with ++ work because LateGame sets these counters to the highest value allowed:
  // dragonClear goes from 18 to 19 and ambushStage from 27 to 28. A counter that LateGame left
  // lower would still pass after the step. The empty ca_Val is refused here although a new game
  // has it too, because a late game's carve has a name. Removing the last soldier takes away the
  // one that the check calls the first.
  const std::pair<const char*, void (*)(Player&)> kDamages[] = {
      {"baseData is missing", [](Player& p) { p = Player(); }},
      {"baseData/gold", [](Player& p) { p.baseData.gold = "12e3"; }},
      {"baseData/jem", [](Player& p) { p.baseData.jem = "-5"; }},
      {"dic_Mineral/mineral_3", [](Player& p) { p.dic_Mineral.at("mineral_3") = SavedAmount(); }},
      {"prisonStage", [](Player& p) { p.stageData.prisonStage = {}; }},
      {"Dic_PlayCool/mine_0", [](Player& p) { p.Dic_PlayCool.at("mine_0") = NAN; }},
      {"dic_Time/daily", [](Player& p) { p.dic_Time.at("daily") = DateTime(9999, 12, 31); }},
      {"curStage", [](Player& p) { p.stageData.curStage = 2'147'483'647; }},
      {"curStage", [](Player& p) { p.stageData.curStage = 0; }},
      {"lacks \"hero\"", [](Player& p) { p.dic_Time.erase("hero"); }},
      {"lacks \"40\"", [](Player& p) { p.dic_Carve.erase(40); }},
      {"dic_Sword", [](Player& p) { p.dic_Sword.Set(41, p.dic_Sword.at(0)); }},
      {"p_SwordList", [](Player& p) { p.p_SwordList = {}; }},
      {"swNum", [](Player& p) { p.p_SwordList[0]->swNum = 41; }},
      {"swNum", [](Player& p) { p.p_SwordList[0]->swNum = -1; }},
      {"sword level", [](Player& p) { ++p.dic_Sword.at(0).lv; }},
      {"ca_Name", [](Player& p) { p.dic_Carve.at(0).ca_Name = "CA_LUCK"; }},
      {"ca_Val", [](Player& p) { p.dic_Carve.at(0).ca_Val = ""; }},
      {"pr_Floor", [](Player& p) { ++p.stageData.prisonStage.pr_Floor; }},
      {"ambushStage", [](Player& p) { ++p.stageData.ambushStage; }},
      {"dragonClear", [](Player& p) { ++p.baseData.dragonClear; }},
      {"curAttGot", [](Player& p) { ++p.baseData.curAttGot; }},
      {"growth pack", [](Player& p) { ++p.baseData.dicGrowthPack.at("stage").lv; }},
      {"SOLDIER", [](Player& p) { p.dic_Production.at("SOLDIER").p_Val = "13"; }},
      {"MAKETIME", [](Player& p) { p.dic_Production.at("MAKETIME").p_Val = "0"; }},
      {"sk_Val", [](Player& p) { p.Dic_skill.at("shield").sk_Val = "4000000000"; }},
      {"list_LapCom", [](Player& p) { p.list_LapCom[0].isCurrentTg = false; }},
      {"gradebynum", [](Player& p) { p.list_Sol[0]->sol_Grade = 37; }},
      {"first soldier", [](Player& p) { p.list_Sol.pop_back(); }},
      {"daily quest", [](Player& p) { p.Dic_Daily.Set("d_nap", p.Dic_Daily.begin()->second); }},
      {"nor_99", [](Player& p) { p.Dic_NorRelic.Set("nor_99", p.Dic_NorRelic.at("nor_0")); }},
      {"nor_0", [](Player& p) { p.Dic_NorRelic.at("nor_0").rc_Stat[1] = "LUCK"; }},
      {"List_Rune", [](Player& p) { p.List_Rune.pop_back(); }},
      {"rune speed", [](Player& p) { p.List_Rune[0].movespeed = 1.5f; }},
  };
  for (const auto& [named, damage] : kDamages) {
    // Built anew each time, so that no damage carries over to the next case.
    Player player = LateGame();
    damage(player);
    // RequirePlayable must name the damaged member, not just fail, so a message about another
    // member counts as a failure.
    EXPECT_THAT([&] { RequirePlayable(player, context.tables); },
                testing::ThrowsMessage<Error>(testing::HasSubstr(named)));
  }
}

}  // namespace
}  // namespace ember
