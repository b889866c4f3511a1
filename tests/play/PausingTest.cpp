/*
 * Checks that leaving the game for a while settles nothing early, whereas quitting settles what is
 * open. Each parametrised case brings one thing to the point just before its payout, leaves and
 * returns, confirms that nothing has been paid, then lets it end and confirms the payout. The last
 * test quits with three things open, one of them made to fail, and reads the outcome after a
 * restart.
 */
#include "core/Core.h"
#include "economy/StatManager.h"
#include "mainscene/GManager.h"
#include "mainscene/boosts/BreakPop.h"
#include "play/DungeonFixture.h"

namespace ember {
namespace {

constexpr double kMinute = 60;

/// What a closing would settle at once.
enum class Open { Offer, StageEnd, AngelRun, SpiritFill };
/// On the desktop a window that loses its focus leaves and comes back at once; a minimised one stays away a while.
enum class Way { FocusLoss, Minimise };

using Case = std::tuple<Open, Way>;

bool IsOffered() { return game().breakPop->myObj->IsOn(); }

// WithParamInterface is mixed in because DungeonFixture already is the test class; TestWithParam
// would bring in a second testing::Test.
class PausingTest : public DungeonFixture, public testing::WithParamInterface<Case> {
 protected:
  const Open open = std::get<Open>(GetParam());
  const Way way = std::get<Way>(GetParam());

  /// No frame runs in between: what the pause and the return did, they did by themselves.
  void LeaveAndReturn() { driver().Away(way == Way::FocusLoss ? 0 : 5 * kMinute); }

  long long Gold() { return Lib::ToInt64(Record().baseData.gold); }
  std::string Wings() { return Record().baseData.wing; }

  void Offer() {
    const long long perKill = Lib::ToInt64(stats().GetGold());
    // Five hours bring up the offer. The later absence of at most five minutes is too short to
    // earn one of its own, so the offer seen afterwards is still this one.
    driver().Away(300 * kMinute);
    ASSERT_TRUE(WaitUntil(IsOffered, 1));
    const long long before = Gold();
    LeaveAndReturn();
    EXPECT_TRUE(IsOffered());
    EXPECT_EQ(Gold(), before);
    Wait(1);
    ASSERT_TRUE(IsOffered());
    // Read again after the second of play, so that gold earned meanwhile is not taken for part of
    // the claim.
    const long long beforeClaim = Gold();
    TapOn("loot/claim");
    EXPECT_GE(Gold() - beforeClaim, 300 * perKill);
    EXPECT_FALSE(IsOffered());
  }

  void StageEnd() {
    OpenPanel("ambush");
    Confirm("ambush/0/enter");
    SetSquad(kHuge, kHuge);
    // Enemies have to be seen first: the list is also empty before they appear, and the next wait
    // would then succeed at once.
    ASSERT_TRUE(WaitUntil([] { return !level().enemyList.empty(); }, 6));
    ASSERT_TRUE(WaitUntil([] { return level().enemyList.empty(); }, 60));
    const std::string stones = Record().baseData.p_Stone;
    LeaveAndReturn();
    Wait(1);
    EXPECT_EQ(level().stageType, STAGETYPE::AMBUSH) << "the win's delay is 2 s";
    EXPECT_EQ(Record().baseData.p_Stone, stones);
    EXPECT_EQ(Record().baseData.ambushCounter, "0");
    // One of the delay's two seconds has passed, so 1.5 s leaves half a second to spare.
    AwaitNormalStage(1.5);
    EXPECT_GT(Lib::ToInt(Record().baseData.p_Stone), Lib::ToInt(stones));
    EXPECT_EQ(Record().baseData.ambushCounter, "1");
  }

  void AngelRun() {
    FightTheSecondChoir();
    const std::string wings = Wings();
    const int tries = Record().stageData.angel_R_Count;
    LeaveAndReturn();
    Wait(2);
    EXPECT_EQ(level().stageType, STAGETYPE::ANGEL);
    EXPECT_EQ(level().angelLv, 2);
    EXPECT_EQ(Wings(), wings);
    // The counter rises when a run ends, so 0 means that this one is still open.
    EXPECT_EQ(Record().baseData.angelCounter, "0");
    EXPECT_EQ(Record().stageData.angel_R_Count, tries);

    // The run's own end pays its level once.
    Confirm("side/door");
    AwaitNormalStage(3);
    EXPECT_EQ(Lib::MinusBiginteger(Wings(), wings), tables().json_Dungeon["angel"]["reward"][1].Text());
    EXPECT_EQ(Record().baseData.angelCounter, "1");
  }

  void SpiritFill() {
    Record().SpiritData.sp_Guage = 4;
    TapOn("menu_darkworld");
    TapOn("tab_spirit/tab");
    TapOn("spirit_btn");
    LeaveAndReturn();
    // Read before a frame has run: the gauge is full at 5, but the level has to wait for the end
    // of the fill.
    EXPECT_EQ(Record().SpiritData.sp_Lv, 0);
    EXPECT_EQ(Record().SpiritData.sp_Guage, 5);
    ASSERT_TRUE(WaitUntil([&] { return Record().SpiritData.sp_Lv == 1; }, 1)) << "at the end of the fill";
    EXPECT_EQ(Record().SpiritData.sp_Guage, 0);
  }
};

TEST_P(PausingTest, LeavesWhatIsOpenToEndInItsOwnTime) {
  Begin();
  // A failed ASSERT leaves only the helper it stands in, so each helper is the last thing its case
  // does.
  switch (open) {
    case Open::Offer:
      return Offer();
    case Open::StageEnd:
      return StageEnd();
    case Open::AngelRun:
      return AngelRun();
    case Open::SpiritFill:
      return SpiritFill();
  }
}

// Texts are picked by the enum's number, so the arrays must follow the order of Open and Way, and
// a new value needs its text here. AngelRun with Minimise gives "AngelRunAfterAMinimise".
std::string NameOf(const testing::TestParamInfo<Case>& info) {
  const char* const opens[] = {"Offer", "StageEnd", "AngelRun", "SpiritFill"};
  const char* const ways[] = {"AfterAFocusLoss", "AfterAMinimise"};
  return std::string(opens[static_cast<int>(std::get<Open>(info.param))]) +
         ways[static_cast<int>(std::get<Way>(info.param))];
}

// Four open things times two ways of leaving make eight tests.
INSTANTIATE_TEST_SUITE_P(Every, PausingTest,
                         testing::Combine(testing::Values(Open::Offer, Open::StageEnd, Open::AngelRun,
                                                          Open::SpiritFill),
                                          testing::Values(Way::FocusLoss, Way::Minimise)),
                         NameOf);

using SettlingTest = DungeonFixture;

TEST_F(SettlingTest, AFaultInOneSettlementCostsNeitherTheOthersNorTheSave) {
  Begin();
  FightTheSecondChoir();
  driver().Away(300 * kMinute);
  ASSERT_TRUE(WaitUntil(IsOffered, 1));
  // Text that is no number makes the offer's payment fail. The angel run and the full gauge are
  // the other two settlements, which must go through all the same.
  game().breakPop->rewardVal = "spoilt";
  // As a fill that ends as the game closes.
  Record().SpiritData.sp_Guage = 5;
  driver().Quit();
  // One matcher in ElementsAre asks for exactly one error, so a second failing settlement would
  // show up too.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("not an amount")));
  Restart();
  EXPECT_EQ(Record().baseData.wing, tables().json_Dungeon["angel"]["reward"][1].Text());
  EXPECT_EQ(Record().baseData.angelCounter, "1");
  EXPECT_EQ(Record().SpiritData.sp_Lv, 1);
  EXPECT_EQ(Record().SpiritData.sp_Guage, 0);
}

}  // namespace
}  // namespace ember
