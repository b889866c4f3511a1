/*
 * Checks how credits, payments, counters, mining and stage results change the player's record, and
 * whom they notify. The fixture launches a game and then routes the game hooks and two events into
 * one list, `calls`, in the order in which they arrive. A test can thus compare the recipients and
 * their sequence at once, and TakeCalls empties the list between steps.
 */
#include "support/CoreTest.h"

namespace ember {

namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

// Writes both events with the same prefix, so the log shows the payload but not which of the two
// events carried it. It holds only a reference, so the list must outlive the component.
struct Ear : Component {
  explicit Ear(Calls& log) : heard(log) {}
  void OnCreate() override {
    for (const char* event : {"ev_UIItem", "payment"}) Listen(event, &Ear::Hear);
  }
  void Hear(Object*, const std::string& payload) { heard.push_back("event " + payload); }
  Calls& heard;
};

class WalletTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    Launch();
    // Builds a recorder for one recipient: note("growth")("gold") logs "growth gold". The inner
    // lambda copies `check`, which is gone once the outer one returns.
    const auto note = [this](std::string check) {
      return [=, this](const std::string& what) { calls.push_back(check + ' ' + what); };
    };
    // Assigning the whole aggregate resets the other hooks of `game`, so the two that are set
    // singly have to follow.
    hooks().game = {note("growth"), note("relic"), note("dark"), note("store")};
    hooks().game.countMission = note("mission");
    hooks().game.addAchivement = [=](bool isDaily, const std::string& type, const std::string& val) {
      note(isDaily ? "daily" : "lifetime")(type + ' ' + val);
    };
    Spawn<Ear>(calls);
  }
  Calls TakeCalls() { return std::exchange(calls, {}); }

  Calls calls;
};

TEST_F(WalletTest, EachCurrencyHasItsBalanceAndItsNotices) {
  BaseData& base = player().baseData;
  // The balances are held by reference, so each row sees the current value after a credit or
  // payment. Every row runs 100 in, 25 out, 75 left.
  const std::tuple<const char*, const std::string&, Calls, Calls> cases[] = {
      {"gold", base.gold, {"growth gold"}, {"growth gold"}},
      {"jem", base.jem, {"growth jem"}, {"growth jem", "relic relic", "store mile"}},
      {"dstone", base.d_Stone, {"growth dstone"}, {"growth dstone"}},
      {"wing", base.wing, {"relic zerakrelic"}, {"relic zerakrelic"}},
      {"soul", base.soul, {"dark soul"}, {"dark soul"}},
      {"pstone", base.p_Stone, {"growth pstone", "relic relic"}, {"growth pstone"}}};
  for (const auto& [key, balance, afterCredit, afterPayment] : cases) {
    SCOPED_TRACE(key);
    data().PlusReward(key, "100");
    EXPECT_EQ(TakeCalls(), afterCredit);
    EXPECT_TRUE(data().PossibleToPay(key, "100"));
    EXPECT_FALSE(data().PossibleToPay(key, "101"));
    data().PayPrice(key, "25");
    EXPECT_EQ(TakeCalls(), afterPayment);
    EXPECT_EQ(balance, "75");
  }
  EXPECT_EQ(base.mile, "2");
  // Mileage is one per ten jems, truncated for each payment: 25 gave 2, and 75 adds 7 to make 9,
  // where a single payment of 100 would give 10. The price passed here is the balance itself, so
  // it must still count as 75 while the balance is being reduced.
  data().PayPrice("jem", base.jem);
  EXPECT_EQ(base.mile, "9");
  // Paying more than is there leaves zero, not a negative balance.
  data().PayPrice("gold", "500");
  EXPECT_EQ(base.gold, "0");
}

TEST_F(WalletTest, TicketsMileageAndStonesHaveRulesOfTheirOwn) {
  // A credit of 10 leaves one ticket, does not touch the mileage, and adds ten stones. "Gold" with
  // a capital is no known key and is ignored without a notice. PayPrice and PossibleToPay do not
  // deal in stones at all.
  for (const char* key : {"ticket", "mile", "redstone", "Gold"}) data().PlusReward(key, "10");
  data().PayPrice("redstone", "1");
  EXPECT_EQ(player().baseData.gachaTicket, "1");
  EXPECT_EQ(player().baseData.mile, "0");
  EXPECT_EQ(player().Dic_ZerakStone.at("redstone"), "10");
  EXPECT_FALSE(data().PossibleToPay("redstone", "1"));
  EXPECT_THAT(calls, ElementsAre("dark zerakstone"));
}

TEST_F(WalletTest, CountersAlwaysTellTheMissions) {
  data().BaseDataUpdate("nwSw");
  // An unknown counter changes nothing that is checked here, yet the mission event still goes out.
  data().BaseDataUpdate("unknown");
  EXPECT_EQ(player().baseData.newSwCounter, "1");
  EXPECT_THAT(calls, ElementsAre("store growthpack", "event mission", "event mission"));
}

TEST_F(WalletTest, OnlyANewSoldierJoinsButEveryCopyIsACard) {
  for (const int number : {34, 36, 34}) data().AddSoldier(number);
  std::vector<int> numbers;
  for (const auto& soldier : player().list_Sol) numbers.push_back(soldier->sol_Grade);
  // The second 34 adds no soldier, and the 0 at the end was there from the start of the game.
  EXPECT_THAT(numbers, ElementsAre(36, 34, 0));
  EXPECT_EQ(player().Dic_SolMerge.at("SL"), 2);
  EXPECT_EQ(player().baseData.newSolcounter, "2");
  EXPECT_THROW(data().AddSoldier(37), Error);
}

TEST_F(WalletTest, ARuneCountsAtOnceAndItsGradeOnlyOnce) {
  for (const int number : {13, 14, 14}) data().AddRune(number);
  const Rune &a = player().List_Rune[13], &b = player().List_Rune[14];
  // Truncates after adding: 1.5 and 1.5 make "3", while truncating each first would make 2.
  const auto sum = [](float x, float y) { return std::to_string(static_cast<int>(x + y)); };
  EXPECT_EQ(data().runePower, Lib::PlusBiginteger(a.power, b.power));
  EXPECT_THAT(data().GetAllStatOfRune(),
              ElementsAre(Lib::PlusBiginteger(a.power, b.power), Lib::PlusBiginteger(a.hp, b.hp),
                          sum(a.atkspeed, b.atkspeed), sum(a.movespeed, b.movespeed)));
}

TEST_F(WalletTest, AMineYieldsWithinItsBoundsAndTellsEverybody) {
  player().Dic_Mine.at("mine_0") = 12;
  // Doubling is always on, so the amounts 6, 8, 10 and 12 below stand for undoubled yields of 3 to
  // 6.
  hooks().game.rollDoubleMaterial = [] { return true; };
  std::set<std::string> amounts;
  // If the four amounts are equally likely, 60 rounds miss one of them about once in eight million
  // runs.
  for (int i = 0; i < 60; ++i) {
    const auto before = player().dic_Mineral;
    data().GetMinerals("mine_0");
    // The mineral is drawn at random, so its name is taken from the sixth call, "event <mineral>",
    // and the amount from the change in its balance.
    const std::string mineral = Lib::Split(calls.at(5), ' ').at(1);
    const std::string amount = Lib::MinusBiginteger(player().dic_Mineral.at(mineral), before.at(mineral));
    ASSERT_THAT(TakeCalls(),
                ElementsAre("event mission", "daily d_mineral " + amount, "lifetime mineral " + amount,
                            "mission mineral", "growth mineral", "event " + mineral, "event mineralchange"));
    ASSERT_EQ(shown.toasts.back(), CommonText(mineral) + amount + CommonText("aftermining"));
    amounts.insert(amount);
  }
  EXPECT_THAT(amounts, testing::UnorderedElementsAre("6", "8", "10", "12"));
}

TEST_F(WalletTest, OnlyTheLastOpenAmbushOpensAnother) {
  // Columns are the stage open before, the one played and the one open after. The played number
  // counts one lower: with 3 open, only 2 is the last and opens 4. At 27 no more are opened.
  const int cases[][3] = {{3, 1, 3}, {3, 2, 4}, {26, 25, 27}, {27, 26, 27}};
  for (const auto& [open, played, openAfter] : cases) {
    player().stageData.ambushStage = open;
    hooks().game.selectedAmbush = [played = played] { return played; };
    data().UpdateStageData(STAGETYPE::PRISON);
    data().UpdateStageData(STAGETYPE::AMBUSH);
    EXPECT_EQ(player().stageData.ambushStage, openAfter);
  }
}

TEST_F(WalletTest, TheBestSwordEndsTheUnbrokenRun) {
  // Sword 3 is left out, so the run 0, 1, 2 ends at 2 although sword 4 is owned. With sword 0 gone
  // as well there is no run, and the answer is 39.
  for (const int number : {1, 2, 4}) player().dic_Sword.at(number).lv = 1;
  EXPECT_EQ(data().BestSwordNum(), 2);
  player().dic_Sword.at(0).lv = 0;
  EXPECT_EQ(data().BestSwordNum(), 39);
}

}  // namespace

}  // namespace ember
