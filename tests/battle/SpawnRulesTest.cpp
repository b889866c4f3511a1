/*
 * Checks who meets in battle at a given stage: the strength of enemies, the size and make-up of
 * waves, and the pairing of the player's swords with soldiers. The formulas are tested without a
 * game, the rest on one started by the fixture. Waves are partly random, so those tests gather
 * many draws into sets and compare the sets.
 */
#include <set>

#include "battle/stage/EnemyValues.h"
#include "battle/stage/Squad.h"
#include "battle/stage/Wave.h"
#include "core/Core.h"
#include "core/save/NewGame.h"
#include "support/GameTest.h"

namespace ember {
namespace {

using testing::ElementsAre;

class SpawnRules : public GameTest {
  void SetUp() override { Start(); }
};

TEST(EnemyFormulas, HitPointsAndDamageFollowStageAndKind) {
  // The hit points of NOR fit 1.2 times the stage squared, cut to a whole number: 1999 gives
  // 4795201. From stage 2000 they are tripled, so 4800000 becomes 14400000. TANK has 2.5 times as
  // many, taken after the cut: at stage 1 that is 2.5 times 1, hence 2. The last row has an
  // unknown kind, which counts as NOR, and values too large for 32 bits.
  const struct {
    int stage;
    const char *kind, *hp, *dmg;
  } cases[] = {
      {1, "RAN", "0", "1"},
      {1, "TANK", "2", "1"},
      {10, "NOR", "120", "6"},
      {10, "RAN", "84", "12"},
      {10, "ACC", "120", "5"},
      {10, "TANK", "300", "5"},
      {100, "NOR", "12000", "600"},
      {100, "RAN", "8400", "1260"},
      {100, "ACC", "12000", "540"},
      {100, "TANK", "30000", "450"},
      {1999, "NOR", "4795201", "239760"},
      {2000, "NOR", "14400000", "720000"},
      {2000, "TANK", "36000000", "540000"},
      {100'000, "other", "36000000000", "1800000000"},
  };
  for (const auto& [stage, kind, hp, dmg] : cases) {
    EXPECT_EQ(EnemyValues::GetHpOfEnemyNor(kind, stage), hp) << kind << " at " << stage;
    EXPECT_EQ(EnemyValues::GetDmgOfEnemyNor(kind, stage), dmg) << kind << " at " << stage;
  }
}

TEST_F(SpawnRules, WavesGrowUntilStage100AndAreFullAfterIt) {
  // The stages on both sides of a change are listed: the count falls back to 3 at 80 and again at
  // 90.
  const std::pair<int, int> counts[] = {{1, 3},  {19, 3}, {20, 5},  {79, 10}, {80, 3},
                                        {81, 3}, {82, 5}, {89, 12}, {90, 3},  {100, 5}};
  for (const auto& [stage, count] : counts) EXPECT_EQ(std::ssize(NormalWave(stage)), count) << "stage " << stage;
  std::set<std::size_t> sizes;
  for (int draw = 0; draw < 50; ++draw) sizes.insert(NormalWave(101).size());
  // Each of the three sizes has to turn up at least once in the fifty draws.
  EXPECT_THAT(sizes, ElementsAre(12, 13, 14));
}

TEST_F(SpawnRules, EachFamilyLasts960StagesAndThenAllComeTogether) {
  const auto met = [](int stage) {
    std::pair<std::set<std::string_view>, std::set<int>> familiesAndLooks;
    for (int draw = 0; draw < 20; ++draw) {
      for (const WaveMember& member : NormalWave(stage)) {
        familiesAndLooks.first.insert(member.family);
        familiesAndLooks.second.insert(member.look);
      }
    }
    return familiesAndLooks;
  };
  EXPECT_THAT(met(959).first, ElementsAre("mon_farmer"));
  EXPECT_THAT(met(960).first, ElementsAre("mon_human"));
  // A new family begins with the looks of stage 1 again, while within a family they change at
  // stage 80.
  EXPECT_EQ(met(960).second, met(1).second);
  EXPECT_NE(met(80).second, met(79).second);
  EXPECT_THAT(met(8639).first, ElementsAre("mon_holy"));
  // Nine families of 960 stages end at 8639.
  EXPECT_EQ(met(8640).first.size(), 9u);
}

TEST_F(SpawnRules, TheBestSwordsArmTheBestSoldiersAsFarAsCapBoardAndKindsGo) {
  Player& save = Record();
  // Pushed out of order, so the falling order in the results has to come from the code under test.
  for (const int sword : {2, 7, 0, 5}) save.p_SwordList.push_back(std::make_shared<P_Sword>(P_Sword{{}, sword, sword}));
  for (const int kind : {3, 9})
    save.list_Sol.push_back(std::make_shared<Solider>(NewSoldier(tables().json_Dark, kind)));
  SortSoldiers(save);
  using Places = std::vector<std::pair<int, int>>;
  const auto muster = [&](const char* cap) {
    save.dic_Production.at("SOLDIER").p_Val = cap;
    Places places;
    for (const auto& [sword, sol] : MusterSquad()) places.emplace_back(sword, sol->sol_Grade);
    return places;
  };
  // The cap of 3 leaves sword 0 without a soldier. The one of grade 0 comes with the new game.
  EXPECT_EQ(muster("3"), (Places{{7, 9}, {5, 3}, {2, 0}}));
  // Sorting has put grade 9 first; once he is locked, sword 7 passes to grade 3.
  save.list_Sol[0]->isLock = true;
  // Now the four swords are the limit, not the cap, and grade 0 fills three places.
  EXPECT_EQ(muster("12"), (Places{{7, 3}, {5, 0}, {2, 0}, {0, 0}}));
  // With a single call for grade 0, two places remain and swords 2 and 0 go unused.
  save.list_Sol[2]->sol_NumberOfCall = 1;
  EXPECT_EQ(muster("12"), (Places{{7, 3}, {5, 0}}));
}

}  // namespace
}  // namespace ember
