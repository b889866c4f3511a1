/*
 * Holds the shipped data tables to the counts, orders, ranges and cross-references that the game's
 * rules assume, without starting the engine. The fixture inherits the tables from ShippedTables,
 * and since a fixture is built anew for each test, no test sees another's state.
 * ExpectRisingAmounts() and ValueAtCap() carry the checks that recur. ElementsAre is used where
 * position matters, the unordered and subset matchers where only membership does. Several tests
 * lean on row positions that the first one pins down.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <limits>
#include <map>
#include <set>

#include "content/ShippedTables.h"

namespace ember {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSubsetOf;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

class TablesTest : public testing::Test, protected ShippedTables {};

std::string Numbered(const std::string& prefix, int number) { return prefix + std::to_string(number); }

/// Amounts are digits only: a decimal point would be an error in the middle of a fight.
void ExpectRisingAmounts(Node list, int count) {
  SCOPED_TRACE(list.Path());
  // This ASSERT leaves only the helper, not the calling test, and does so before the loop could
  // index past the end of a short list.
  ASSERT_EQ(list.Count(), count);
  EXPECT_THAT(TextsOf(list), testing::Each(testing::MatchesRegex("[0-9]+")));
  // The rise is strict, so two equal neighbours fail. Double() allows amounts too large for an
  // int.
  for (int i = 1; i < count; ++i) EXPECT_GT(list[i].Double(), list[i - 1].Double()) << i;
}

// What a row is worth at its last level: a val of 100 with maxlv 10 and valIncre 5 gives 150, or
// 50 when the operation is "minus".
int ValueAtCap(Node row) {
  const int gain = row["maxlv"].Int() * row["valIncre"].Int();
  return row["val"].Int() + (row["operation"].Text() == "minus" ? -gain : gain);
}

TEST_F(TablesTest, MenusAndRowsStandWhereTheTutorialPoints) {
  // Order is part of the check here, since other code and tests reach these rows by index.
  EXPECT_THAT(TextsOf(growth["menu"]), ElementsAre("enchant", "production", "amplification", "lab", "carve"));
  EXPECT_THAT(TextsOf(dark["menu"]), ElementsAre("army", "spirit", "zerak"));
  EXPECT_EQ(relic["menu"][0].Text(), "normal");
  EXPECT_THAT(TextsOf(growth["enchant"]["contents"], "stat"),
              ElementsAre("POWER", "HP", "GOLD", "CRITICALPOWER", "CRIPROBABILITY", "SOUL", "POWER_PER", "HP_PER",
                          "GOLD_PER", "CRITICALPOWER_PER", "CRIPROBABILITY_PER"));
  EXPECT_THAT(TextsOf(growth["production"]["contents"], "stat"),
              ElementsAre("GETMAX", "MAKEMAX", "MAKETIME", "AUTOCOMPOSE", "AUTOMAKE", "SOLDIER"));
  EXPECT_THAT(TextsOf(dark["spirit"]["skilltype"]), ElementsAre("powerup", "shield", "areaatk", "speedup"));
  EXPECT_THAT(TextsOf(dark["zerak"]["itemtype"]), ElementsAre("POWER", "HP", "CRITICALPOWER", "GOLD", "DOWNCOSTSOUL"));
}

TEST_F(TablesTest, WhatTheTutorialBuysIsFree) {
  // By the order checked above, row 5 is SOUL in the enchant table and SOLDIER in the production
  // table. Moving a row moves the free price away from it.
  EXPECT_EQ(NodeAt(growth, "enchant/contents/5/price").Int(), 0);
  EXPECT_EQ(NodeAt(growth, "production/contents/5/price").Int(), 0);
  EXPECT_EQ(NodeAt(dark, "spirit/spritcontents/price").Int(), 0);
}

TEST_F(TablesTest, SwordsFitTheMineralsAndTheLabs) {
  const Node swords = growth["amplification"]["contents"];
  // RigsTest looks for the same 41 swords as skins, 0_sword to 40_sword, so the two counts have to
  // change together.
  ASSERT_EQ(swords.Count(), 41);
  for (Node sword : swords) {
    SCOPED_TRACE(sword.Path());
    EXPECT_LE(sword["maxlv"].Int(), 121);
    // Multiplied as doubles, so the product cannot overflow before it is compared. The highest
    // whole price that passes is 39045157.
    EXPECT_LE(55 * sword["price"].Double(), std::numeric_limits<std::int32_t>::max());
    // A tenth of 10 is 1, while a tenth of 9 would be cut to 0 and the level would add nothing.
    EXPECT_GE(sword["val"].Double(), 10) << "a level adds a tenth, cut to a whole number";
  }
  EXPECT_GE(NodeAt(growth, "lab/labcompose/contents").Count(), 15);
  // At most 40 rows for 41 swords.
  EXPECT_LT(NodeAt(growth, "lab/labproduct/contents").Count(), swords.Count());
}

TEST_F(TablesTest, CappedTracksStayInRange) {
  const Node production = growth["production"]["contents"];
  // Matters most for rows with "minus": a val of 60 that loses 1 on each of 50 levels ends at 10
  // and passes, while 60 levels would end at 0 and fail.
  for (Node row : production) EXPECT_GT(ValueAtCap(row), 0) << row.Path();
  EXPECT_LE(ValueAtCap(production[5]), 12);

  for (Node cut : {dark["spirit"]["shield"], dark["zerak"]["DOWNCOSTSOUL"]}) {
    // ValueAtCap() does not fit here, because these rows may lack a val, which then counts as 0. A
    // row with maxlv 75 and valIncre 100 reaches exactly 7500 and still passes.
    EXPECT_LE(cut.Find("val").FloatOr(0) + cut["maxlv"].Float() * cut["valIncre"].Float(), 7500) << cut.Path();
  }
}

// A piece leaves the board only by a merge, so a full board without twins would end the forging for good.
TEST_F(TablesTest, TheLargestBoardHoldsOneOfEverySwordAndASquadOfTheLast) {
  // The last sword is left out, since it has nothing above it to merge into.
  const int mergingSwords = growth["amplification"]["contents"].Count() - 1;
  // Row 1 is MAKEMAX. With 41 swords its cap has to be at least 40 + 12 = 52: one of each lower
  // sword and twelve of the last, the same twelve that SOLDIER may reach at its cap.
  EXPECT_GE(ValueAtCap(growth["production"]["contents"][1]), mergingSwords + 12);
}

TEST_F(TablesTest, SoldiersAndRunesShareFifteenGrades) {
  const Node army = dark["army"];
  for (Node section : {army, project["rullet"], relic["rune"]}) {
    // The same order is needed in all three tables, because the next test uses a grade's index in
    // one to find its row in another.
    ASSERT_THAT(TextsOf(section["Grade"]),
                ElementsAre("D", "C", "CC", "B", "BB", "A", "AA", "S", "SS", "R", "SR", "L", "SL", "UR", "UL"));
  }
  for (Node odds : {project["rullet"]["gacharatio"], relic["rune"]["gacharatio"]}) {
    double sum = 0;
    for (Node chance : odds) sum += chance.Double();
    EXPECT_EQ(odds.Count(), 15);
    // Fractions such as 0.1 have no exact double, so the sum is compared with a tolerance.
    EXPECT_NEAR(sum, 1, 1e-9) << odds.Path();
  }
  for (const std::string& grade : TextsOf(army["Grade"])) {
    for (const char* stat : {"power", "hp", "atkspeed", "movespeed"}) {
      // Digits only, so a missing stat, a sign or a decimal point fails.
      EXPECT_THAT(relic["rune"][grade][stat].Text(), testing::MatchesRegex("[0-9]+"));
    }
  }
}

TEST_F(TablesTest, EverySoldierHasOneGradeEverywhere) {
  const Node army = dark["army"];
  const auto grades = TextsOf(army["gradebynum"]);
  // Has to be an ASSERT: begin() + 28 below would run past the end of a shorter list.
  ASSERT_EQ(grades.size(), 37u);
  EXPECT_EQ(grades[0], "D");
  EXPECT_THAT(std::vector(grades.begin() + 28, grades.end()),
              ElementsAre("R", "R", "SR", "SR", "L", "L", "SL", "UR", "UL"));

  // The next number expected, carried on from grade to grade. The grades therefore have to hold
  // the soldiers in unbroken blocks, in the order of "Grade".
  int soldier = 0;
  for (int i = 0; i < army["Grade"].Count(); ++i) {
    const Node grade = army[army["Grade"][i].Text()];
    const Node drawn = project["rullet"]["gachaclass"][i];
    // The draw table holds the first and last number of each grade, both included. SR owns
    // soldiers 30 and 31, so its entry has to be 30, 31, and UL, with soldier 36 alone, needs 36,
    // 36.
    EXPECT_EQ(drawn[0].Int(), soldier);
    for (Node number : grade["nums"]) {
      const std::string picture = number.Text() + "_sol";
      EXPECT_EQ(number.Int(), soldier);
      EXPECT_EQ(army["gradebynum"][soldier].Text(), grade.Key());
      EXPECT_EQ(army["type"][soldier].Text(), picture);
      // The speed stands both with the grade and with each soldier, and the two copies must agree.
      EXPECT_EQ(army[picture]["atkspeed"].Text(), grade["atkspeed"].Text());
      ++soldier;
    }
    EXPECT_EQ(drawn[1].Int(), soldier - 1);
  }
  // Catches soldiers missing at the end, which the loop alone would not notice.
  EXPECT_EQ(soldier, 37);
}

TEST_F(TablesTest, RelicsCoverEveryBonusAndSurviveARestart) {
  // Sums what each stat gets from all relics at their last level, over both kinds and both stats
  // of a relic.
  std::map<std::string, int> atCap;
  for (const auto& [kind, prefix] : {std::pair{"normal", "nor_"}, {"rare", "rare_"}}) {
    for (int i = 0; i < relic[kind]["type"].Count(); ++i) {
      const Node row = relic[kind][Numbered(prefix, i)];
      EXPECT_EQ(relic[kind]["type"][i].Text(), row.Key());
      // With val equal to valIncre, each level adds the same amount as the first. That is why val
      // times maxlv below gives the value at the cap: 5 with maxlv 100 makes 500.
      EXPECT_EQ(TextsOf(row["val"]), TextsOf(row["valIncre"])) << row.Path();
      for (int stat : {0, 1}) atCap[row["stat"][stat].Text()] += row["val"][stat].Int() * row["maxlv"].Int();
    }
  }
  std::istringstream bonuses(
      "POWER HP GOLD CRITICALPOWER CRIPROBABILITY ATKSPEED MOVESPEED STAGEPOWER COMPOSEPOWER ARMYPOWER HEROPOWER "
      "ATKPOWER ROULETTEPOWER BOOKPOWER PRISONHP ANGELHP MINEHP ARMYHP 2XGOLD 2XMATERIAL 2XSOUL 2XPROTECTSTONE "
      "2XDARKSTONE 2XANGELWING 2XUPGRADESTONE STAGEMATERIAL 1SKILLTIME 2SKILLTIME 3SKILLTIME 4SKILLTIME GOLDGOBLIN "
      "2UPPOWER 2UPHP 2UPCRITICALPOWER FREEGIFTTIME DARKSPIRITPOWER");
  for (std::string bonus; bonuses >> bonus;) {
    // operator[] adds a 0 for a bonus that no relic gives, so a missing one fails here instead of
    // throwing.
    EXPECT_GT(atCap[bonus], 0) << bonus;
    if (bonus.ends_with("TIME")) {
      // The limit holds for the sum over all relics, so a new relic with a TIME stat can break it
      // even when its own value is small.
      EXPECT_LE(atCap[bonus], 7500) << bonus;
    }
  }
  // The place matters as well as the presence: these two stats have to come first in the first two
  // rare relics.
  EXPECT_EQ(NodeAt(relic, "rare/rare_0/stat/0").Text(), "ATKSPEED");
  EXPECT_EQ(NodeAt(relic, "rare/rare_1/stat/0").Text(), "MOVESPEED");
}

TEST_F(TablesTest, CarvesHaveRangesAndLargeWeights) {
  const Node carve = project["carve"];
  EXPECT_THAT(TextsOf(carve["carvename"]), UnorderedElementsAre("CA_HP", "CA_GOLD", "CA_POWER", "CA_STUN", "CA_KILL"));
  EXPECT_EQ(carve["carveratio"].Count(), 5);
  EXPECT_EQ(carve["activeratio"].Count(), carve["ratiorange"].Count());
  // A count of 2 makes each of these a range, with the lower end first and the two ends never
  // equal.
  for (Node kind : carve["carvename"]) ExpectRisingAmounts(growth["carve"][kind.Text()]["val"], 2);
  for (Node band : carve["ratiorange"]) ExpectRisingAmounts(band, 2);
  for (Node weight : carve["carveratio"]) EXPECT_GE(weight.Int(), 1000);
}

TEST_F(TablesTest, NineFamiliesShowAllTwelveLooks) {
  const Node enemy = stage["enemy"];
  ASSERT_EQ(enemy["type"].Count(), 9);
  EXPECT_EQ(enemy["type"][0].Text(), "mon_farmer");
  EXPECT_THAT(TextsOf(enemy["mon_farmer"]), testing::Each(AnyOf("NOR", "RAN", "ACC", "TANK")));
  // Comparing each family with mon_farmer gives them all twelve rows of the same kinds, so the
  // checks on mon_farmer hold for every family.
  for (Node family : enemy["type"]) EXPECT_EQ(TextsOf(enemy[family.Text()]), TextsOf(enemy["mon_farmer"]));

  std::set<int> looks;
  for (Node group : enemy["enemynumber"]) {
    for (Node look : group) looks.insert(look.Int());
  }
  EXPECT_EQ(enemy["enemynumber"].Count(), 12);
  EXPECT_EQ(enemy["mon_farmer"].Count(), 12);
  // The set sorts and drops repeats, so this demands each look from 0 to 11 at least once and no
  // other.
  EXPECT_THAT(looks, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
}

TEST_F(TablesTest, AmbushesUseKnownEnemies) {
  ASSERT_EQ(dungeon["ambush"]["tpyenumber"].Int(), 27);
  // Ambushes are numbered from 1, unlike the rows counted from 0 in the other tables.
  for (int number = 1; number <= 27; ++number) {
    const Node ambush = dungeon["ambush"][Numbered("am_", number)];
    const Node family = stage["enemy"][ambush["norprefab"].Text()];
    // A look is an index into the family's rows, so with twelve rows the highest one allowed is
    // 11.
    for (Node look : ambush["nortypenum"]) EXPECT_LT(look.Int(), family.Count()) << look.Path();
    for (int reward : {0, 1}) ExpectRisingAmounts(ambush["rewardnum"][reward], 2);
  }
}

TEST_F(TablesTest, DungeonsGrowToTheirLastLevel) {
  // Only hero_2 has to gain with every skill level; for the other heroes the loop below asks just
  // for 20 skill entries.
  const std::pair<const char*, int> rising[] = {
      {"prison/hp", 119}, {"prison/power", 119}, {"prison/upgrade", 119},    {"angel/reward", 20},     {"angel/hp", 20},
      {"dragon/hp", 18},  {"dragon/power", 18},  {"dragon/breathpower", 18}, {"hero/hero_2/skill", 20}};
  for (const auto& [path, count] : rising) ExpectRisingAmounts(NodeAt(dungeon, path), count);

  // Here only the length counts, and the values may repeat or fall. The dragon has 19 skins for
  // its 18 levels.
  const std::pair<const char*, int> lengths[] = {
      {"prison/prisonnumber", 119}, {"angel/angelnumber", 20}, {"angel/powerdowntime", 20}, {"angel/speeddowntime", 20},
      {"angel/stuntime", 20},       {"dragon/reward", 18},     {"dragon/skin", 19}};
  for (const auto& [path, count] : lengths) EXPECT_EQ(NodeAt(dungeon, path).Count(), count) << path;

  for (int number = 0; number < 5; ++number) {
    const Node hero = dungeon["hero"][Numbered("hero_", number)];
    for (const char* column : {"anger", "power"}) ExpectRisingAmounts(hero[column], 20);
    EXPECT_EQ(hero["skill"].Count(), 20);
  }
}

TEST_F(TablesTest, EveryStoneAndMineralHasASourceAndAUse) {
  std::vector<std::string> stonesSpent;
  for (Node zerak : dark["zerak"]["itemtype"]) stonesSpent.push_back(dark["zerak"][zerak.Text()]["payment"].Text());
  EXPECT_THAT(TextsOf(dungeon["hero"]["reward"]),
              ElementsAre("bluestone", "purflestone", "redstone", "yellowstone", "pinkstone"));
  // Compared without order but with repeats: each of the five stones that heroes give is spent by
  // exactly one zerak item.
  EXPECT_THAT(stonesSpent, testing::UnorderedElementsAreArray(TextsOf(dungeon["hero"]["reward"])));

  std::set<std::string> mined;
  for (int number = 0; number < 7; ++number) {
    for (Node mineral : mine[Numbered("mine_", number)]["minerals"]) mined.insert(mineral.Text());
  }
  // The size and the loop below work together: twelve different minerals, with mineral_0 to
  // mineral_11 all among them, leave no room for an unknown one.
  EXPECT_EQ(mined.size(), 12u);
  for (int number = 0; number < 12; ++number) EXPECT_THAT(mined, Contains(Numbered("mineral_", number)));
}

TEST_F(TablesTest, QuestsAskOnlyForWhatTheGameCounts) {
  // The daily list has to match in full, while achievements and missions may leave kinds out but
  // not add any.
  EXPECT_THAT(TextsOf(quest["daily"]["type"]),
              UnorderedElementsAre("d_kill", "d_ambush", "d_prison", "d_mineral", "d_ads", "d_sw_compose",
                                   "d_sw_production", "d_playtime"));
  EXPECT_THAT(TextsOf(quest["achivement"]["type"]),
              IsSubsetOf({"stage", "kill", "sw_production", "sw_compose", "newsw", "rullet", "relic", "rarerelic",
                          "mineral", "ambush", "prison", "hero", "angel", "playtime"}));
  // The subset check would also pass without it, so "playtime" is asked for by itself.
  EXPECT_THAT(TextsOf(quest["achivement"]["type"]), Contains("playtime"));
  EXPECT_THAT(TextsOf(quest["mission"]["type"]),
              IsSubsetOf({"kill", "stage", "sw_production", "sw_compose", "mineral", "ambush", "prison", "goblin",
                          "ads", "power2x", "gold2x", "hp2x", "fastmerge", "solmerge", "runemerge"}));
  for (Node kind : {quest["daily"], quest["achivement"], quest["mission"]}) {
    for (Node type : kind["type"]) EXPECT_GT(kind[type.Text()]["val"].Int(), 0);
  }
  for (Node column : project["option"]["attendance"]) EXPECT_EQ(column.Count(), 15) << column.Path();
}

TEST_F(TablesTest, TheStoreGrantsOnlyWhatTheWalletCredits) {
  // One matcher for all three parts of the store; a reward type added to a table has to be added
  // here too.
  const auto credited = AnyOf("gold", "jem", "soul", "dstone", "pstone", "wing");
  const Node packages = store["package"];
  EXPECT_EQ(packages["itemnumber"].Int(), 9);
  EXPECT_EQ(packages["packagename"].Count(), 9);
  EXPECT_THAT(TextsOf(packages["packagename"]), IsSupersetOf({"pack_01", "pack_02", "r_pack", "sr_pack"}));
  for (Node name : packages["packagename"]) {
    const Node package = packages[name.Text()];
    EXPECT_THAT(TextsOf(package["rewardtype"]), testing::Each(credited));
    // Amounts and types are parallel lists, so one without a partner fails.
    EXPECT_EQ(package["numbers"].Count(), package["rewardtype"].Count());
  }
  EXPECT_EQ(store["free"]["itemnumber"].Int(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_THAT(store["free"][Numbered("free_", i)]["rewardtype"].Text(), credited);
  for (int i = 0; i < store["mileage"]["itemnumber"].Int(); ++i) {
    EXPECT_THAT(store["mileage"][Numbered("mileage_", i)]["rewardtype"].Text(),
                AnyOf(credited, "rarechar", "herochar"));
  }
}

TEST_F(TablesTest, RewardTracksPayTheTotalsThatTheyShow) {
  for (Node name : store["growthpack"]["menu"]) {
    const Node track = store["growthpack"][name.Text()];
    // The track's own max sets the length, so a new step needs a higher max, a target above the
    // last and a reward.
    ExpectRisingAmounts(track["targetval"], track["max"].Int());
    EXPECT_EQ(track["rewardval"].Count(), track["max"].Int());
    for (int reward : {0, 1}) {
      // Adds up one side of the reward pairs: claims of 10, 20 and 30 need a total of 60. A change
      // to any claim has to be carried over to totalreward.
      int total = 0;
      for (Node claim : track["rewardval"]) total += claim[reward].Int();
      EXPECT_EQ(track["totalreward"][reward].Int(), total) << track.Path();
    }
  }
}

}  // namespace
}  // namespace ember
