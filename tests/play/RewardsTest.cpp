/*
 * Checks that offline loot, ads, timed boosts, goblins and random missions pay the right amount,
 * and pay it once. Loot from an absence and from a goblin goes through one pop-up, which is
 * claimed plainly or multiplied by an ad. Several tests therefore let two events overlap, such as
 * a second absence, a restart or a repeated press while an ad runs. Gold from absences is compared
 * as a multiple of the gold per kill, one kill for each paid minute.
 */
#include "battle/GoblinObj.h"
#include "battle/LevelManager.h"
#include "core/Core.h"
#include "economy/ProductionManager.h"
#include "economy/StatManager.h"
#include "engine/widgets/Control.h"
#include "mainscene/GManager.h"
#include "mainscene/boosts/AdsManager.h"
#include "mainscene/boosts/BreakPop.h"
#include "mainscene/missions/MissionUI.h"
#include "support/GameTest.h"

namespace ember {
namespace {

constexpr double kMinute = 60;
/// The card, and the moment after it.
constexpr double kAdSeconds = 5.4;

class Rewards : public GameTest {
 protected:
  /// With today's ad quest, which not every day has.
  void Enter(const Edit& edit = {}) {
    EnterMainScene(edit);
    Record().Dic_Daily.Set("d_ads", {.curVal = "0", .targetVal = "100", .rewardVal = "1"});
  }
  /// Both automatic actions, and every sword known, so that no notice of a new one covers the buttons.
  void FitOutWorkshop() {
    for (const char* track : {"AUTOCOMPOSE", "AUTOMAKE"}) Record().dic_Production.at(track).p_Lv = 1;
    for (auto& [number, sword] : Record().dic_Sword) sword.lv = 1;
  }
  bool IsOffered() { return game().breakPop->myObj->IsOn(); }
  // The second of play after the return gives the pop-up time to appear. With 0 minutes it is a
  // return that should earn nothing.
  void GoAway(double minutes) {
    driver().Away(minutes * kMinute);
    Wait(1);
  }
  long long Gold() { return Lib::ToInt64(Record().baseData.gold); }
  int AdsCounted() { return Lib::ToInt(Record().Dic_Daily.at("d_ads").curVal); }
  // Goes through the confirmation to a running ad. The boost is granted only after the ad, so a
  // caller that wants it still has to wait for kAdSeconds.
  void AskForBoost(const std::string& name) {
    TapOn("boosts/" + name);
    Wait(0.4);
    TapOn("yesPop/yes");
  }
  // Uses the goblin that the level already holds: each call returns that same object and starts
  // its visit anew.
  GoblinObj& CallGoblin() {
    level().goblin->SetActive(true);
    level().goblin->SetUp();
    return *level().goblin;
  }
};

TEST_F(Rewards, AnAbsencePaysItsMinutesOnce) {
  Enter();
  const long long perKill = Lib::ToInt64(stats().GetGold());
  // Minutes away, then minutes paid. 29 is too short, 80 is cut to 60 while 100 counts in full,
  // 340 and 2880 are cut to 300, and a clock set back by ten hours pays nothing.
  const std::pair<int, int> cases[] = {{29, 0},    {45, 45},   {80, 60},    {100, 100},
                                       {299, 299}, {340, 300}, {2880, 300}, {-600, 0}};
  for (const auto& [away, paid] : cases) {
    SCOPED_TRACE(away);
    const long long before = Gold();
    GoAway(away);
    ASSERT_EQ(IsOffered(), paid > 0);
    if (paid > 0) TapOn("loot/claim");
    // Returning again at once must not offer the absence that has just been paid.
    GoAway(0);
    EXPECT_FALSE(IsOffered());
    EXPECT_EQ(Gold() - before, paid * perKill);
  }
}

TEST_F(Rewards, AnOfferLeftOpenIsPaidBeforeTheNextTakesItsPlace) {
  Enter();
  const long long perKill = Lib::ToInt64(stats().GetGold());
  const long long before = Gold();
  GoAway(300);
  // The open offer for 300 minutes is paid by itself when the one for 40 arrives, so a single
  // claim brings the total to 340.
  GoAway(40);
  TapOn("loot/claim");
  EXPECT_EQ(Gold() - before, 340 * perKill);
  EXPECT_FALSE(IsOffered());

  // A goblin whose loot drops just as the player comes back.
  GoblinObj& goblin = CallGoblin();
  // Sets the loot to gold, worth twice GetGold_Reward. It is still dropping when the absence
  // begins, and both must be paid: the loot and another 40 minutes, which makes 380.
  goblin.curSel = "yellow";
  Wait(0.5);
  TapOn(*goblin.coll);
  GoAway(40);
  ASSERT_TRUE(IsOffered());
  TapOn("loot/claim");
  EXPECT_EQ(Gold() - before, 380 * perKill + 2 * Lib::ToInt64(stats().GetGold_Reward()));
  EXPECT_FALSE(IsOffered());
}

TEST_F(Rewards, AnAdForAnOfferThatGaveWayStillPaysItsTimes) {
  Enter();
  const long long perKill = Lib::ToInt64(stats().GetGold());
  const long long before = Gold();
  GoAway(45);
  TapOn("loot/multiply");
  GoAway(40);
  // The newer offer pushes out the first, which is paid plainly at 45. The end of its ad adds
  // three more times 45, and the claim of the newer one brings the total to 180 + 40 = 220 kills.
  EXPECT_EQ(Gold() - before, 45 * perKill);
  Wait(kAdSeconds);
  EXPECT_EQ(Gold() - before, 4 * 45 * perKill);
  ASSERT_TRUE(IsOffered());
  TapOn("loot/claim");
  EXPECT_EQ(Gold() - before, (4 * 45 + 40) * perKill);
}

TEST_F(Rewards, ClosingPaysAnOpenOfferPlainlyAlsoWhileItsAdRuns) {
  Enter();
  const long long perKill = Lib::ToInt64(stats().GetGold());
  for (const bool duringAd : {false, true}) {
    SCOPED_TRACE(duringAd ? "during the ad" : "offered");
    const long long before = Gold();
    GoAway(300);
    ASSERT_TRUE(IsOffered());
    if (duringAd) TapOn("loot/multiply");
    // Closes the game with the offer open. Even while the ad runs, the 300 minutes are paid once
    // and not four times.
    Restart();
    EnterMainScene();
    EXPECT_EQ(Gold() - before, 300 * perKill);
    EXPECT_FALSE(IsOffered());
  }

  // An ad that outlives the plain payment of its offer adds nothing to it.
  const long long before = Gold();
  GoAway(45);
  TapOn("loot/multiply");
  // Unlike an offer that gave way to another, one paid through this call is finished: the total
  // stays at 45 when the ad ends and does not grow to 180.
  game().breakPop->PayOpenOffer();
  Wait(kAdSeconds);
  EXPECT_EQ(Gold() - before, 45 * perKill);
}

TEST_F(Rewards, AnAdPaysFourTimesAndNoPressAroundItPaysAgain) {
  Enter();
  const long long before = Gold();
  GoAway(45);
  TapOn("loot/multiply");
  // A direct call in place of a tap: claiming while the ad runs must pay nothing.
  game().breakPop->GetBtn();
  // The last count has to be seen first, because the text is also absent before the card appears.
  // The presses that follow fall between the end of the countdown and the grant.
  ASSERT_TRUE(WaitUntil([&] { return Shows("Reward in 1"); }, 5));
  ASSERT_TRUE(WaitUntil([&] { return !Shows("Reward in"); }, 2));
  TapOn("loot/claim");
  game().breakPop->Get2XBtn();
  EXPECT_EQ(Gold(), before);
  Wait(2 * kAdSeconds);
  EXPECT_EQ(Gold() - before, 4 * 45 * Lib::ToInt64(stats().GetGold()));
  EXPECT_EQ(AdsCounted(), 1);
  EXPECT_FALSE(IsOffered());
}

TEST_F(Rewards, AnAdClosedEarlyGrantsNothingAndTheNextOneWorks) {
  Enter();
  AskForBoost("power");
  Wait(4.5);
  // The back key must not close the card, since its skip button still has to be there for the next
  // tap.
  driver().Back();
  TapOn("card/skip");
  Wait(3);
  EXPECT_FALSE(game().isPower2x);
  EXPECT_EQ(AdsCounted(), 0);

  AskForBoost("gold");
  Wait(kAdSeconds);
  // The ad grants the boost asked for last; the request that was skipped must not be granted along
  // with it.
  EXPECT_TRUE(game().isGold2X);
  EXPECT_FALSE(game().isPower2x);
  EXPECT_EQ(TextOf("boosts/gold/caption"), "09:59");
}

TEST_F(Rewards, BoostsRunTheirTimeAndCoolDown) {
  // With ads bought off, a boost starts at the tap itself, yet it still counts for the ad quest.
  Enter([](Player& save) { save.P_Store.isPurchasedAds = true; });
  TapOn("boosts/burning");
  EXPECT_TRUE(Shows(CommonText("buringwarning")));
  FitOutWorkshop();
  // The second tap on hp finds it running and counts nothing, hence three ads and not four.
  for (const char* boost : {"boosts/power", "boosts/hp", "boosts/burning", "boosts/hp"}) TapOn(boost);
  EXPECT_EQ(AdsCounted(), 3);

  Wait(29);
  EXPECT_TRUE(workshop().isBuringMode);
  // Burning lasts about 30 s and then cools down for about 300. At 328 s a tap is still refused;
  // at 331 s the caption is back.
  Wait(299);
  TapOn("boosts/burning");
  EXPECT_FALSE(workshop().isBuringMode);
  Wait(3);
  EXPECT_EQ(TextOf("boosts/burning/caption"), "Fast");

  // At about 598 s both boosts are still on. At 600.5 s their ten minutes are over and the tap on
  // hp falls into a short cool-down, which has passed 2 s later.
  Wait(267);
  EXPECT_TRUE(game().isPower2x && game().isHP2x);
  Wait(2.5);
  TapOn("boosts/hp");
  EXPECT_FALSE(game().isPower2x || game().isHP2x);
  Wait(2);
  TapOn("boosts/hp");
  EXPECT_TRUE(game().isHP2x);
}

TEST_F(Rewards, WithoutANetworkEachButtonSaysSoAndAdsComeBackWithIt) {
  Enter();
  // Without the automatic actions, burning would answer with its own warning and not with the
  // network notice.
  FitOutWorkshop();
  GoAway(45);
  TapOn("loot/multiply");
  Wait(kAdSeconds);
  driver().Net(false);  // before the next ad has loaded
  game().OpenGoblinReward("red");
  Wait(3);
  TapOn("loot/multiply");
  EXPECT_TRUE(Shows(CommonText("notinternet")));
  TapOn("loot/claim");
  for (const char* boost : {"boosts/power", "boosts/gold", "boosts/hp", "boosts/burning"}) {
    // The notice of the previous button has to fade first, or the check below would pass on it.
    ASSERT_TRUE(WaitUntil([&] { return !Shows(CommonText("notinternet")); }, 5));
    TapOn(boost);
    EXPECT_TRUE(Shows(CommonText("notinternet"))) << boost;
  }
  driver().Net(true);
  // Leaves time for an ad to load now that the network is back.
  Wait(4);
  AskForBoost("hp");
  Wait(kAdSeconds);
  EXPECT_TRUE(game().isHP2x);
}

TEST_F(Rewards, WithoutALoadedAdThePopUpSaysSoAndStays) {
  Enter();
  GoAway(45);
  driver().Net(false);
  // Requested while offline, so no ad is loaded. The network returns before the tap, so the answer
  // has to be about the ad and not about the connection.
  AdsManager::Get().SetAds();
  driver().Net(true);
  TapOn("loot/multiply");
  EXPECT_TRUE(Shows("Not Ready"));
  Wait(2 * kAdSeconds);
  EXPECT_TRUE(IsOffered());
  EXPECT_EQ(AdsCounted(), 0);
}

TEST_F(Rewards, AGoblinCaughtAtTheLastMomentPaysOnce) {
  Enter();
  GoblinObj& goblin = CallGoblin();
  // A goblin leaves after 15 s, so the catch comes a tenth of a second before that. The catch also
  // switches off the collider, which keeps a further tap from catching it again.
  Wait(14.9);
  TapOn(*goblin.coll);
  EXPECT_FALSE(goblin.coll->IsEnabled());
  ASSERT_TRUE(WaitUntil([&] { return IsOffered(); }, 1));
  Wait(0.4);
  TapOn("loot/claim");
  EXPECT_TRUE(WaitUntil([&] { return !goblin.object().IsOn(); }, 4));
  EXPECT_FALSE(IsOffered());
}

TEST_F(Rewards, AGoblinLeftAloneLeavesAndOneSentAwaySaysNoMore) {
  Enter();
  GoblinObj& goblin = CallGoblin();
  Wait(15.1);
  EXPECT_TRUE(Shows("bye!!"));
  EXPECT_TRUE(WaitUntil([&] { return !goblin.object().IsOn(); }, 3));
  EXPECT_FALSE(IsOffered());

  // Sent away before its 15 s are up, so its farewell must be dropped with it.
  CallGoblin().SetActive(false);
  Wait(15.1);
  EXPECT_FALSE(Shows("bye!!"));
}

TEST_F(Rewards, EachGoblinDropsItsOwnLoot) {
  Enter();
  BreakPop& pop = *game().breakPop;
  std::map<std::string, std::set<int>> amounts;
  // The draws are random. 2000 for each colour make it practically certain that both ends of each
  // range turn up, as the exact bounds below require.
  for (int i = 0; i < 4000; ++i) {
    const std::string colour = i % 2 ? "pur" : "red";
    pop.SetUp_02(colour);
    amounts[colour + " " + pop.rewardNm + " x" + pop.timesNumber].insert(Lib::ToInt(pop.rewardVal));
  }
  std::vector<std::string> seen;
  for (const auto& [loot, drawn] : amounts) {
    seen.push_back(loot + " " + std::to_string(*drawn.begin()) + "-" + std::to_string(*drawn.rbegin()));
  }
  // The order is fixed because the map sorts by its key; the set sorts the amounts, so its first
  // and last are the bounds.
  EXPECT_THAT(seen, testing::ElementsAre("pur dstone x2 40-49", "pur jem x2 5-9", "red pstone x2 40-49",
                                         "red soul x4 120-149"));
}

TEST_F(Rewards, ARandomMissionCountsOnlyItsOwnKindAndPaysOneTicket) {
  Enter([](Player& save) { save.baseData.missionTutoIndex = 18; });
  MissionUI& mission = *game().missionUI;
  const BaseData& base = Record().baseData;
  // Bound to the counter this mission pays, and chosen before the claim because the next mission
  // may have another reward.
  const int& tickets = mission.curReward == "free_char" ? base.freeChar : base.freeRune;
  const std::string target = std::to_string(mission.targetVal);
  mission.UpdateData("another kind");
  TapOn("mission/claim");
  EXPECT_THAT(TextOf("mission/claim/text"), testing::EndsWith(" 0/" + target));

  // One call more than needed: the count must stop at the target, so six calls for a target of 5
  // would still show 5/5.
  for (int i = 0; i <= mission.targetVal; ++i) mission.UpdateData(mission.curMission);
  EXPECT_THAT(TextOf("mission/claim/text"), testing::EndsWith(target + "/" + target));
  TapOn("mission/claim");
  Wait(0.5);
  TapOn("mission/claim");
  EXPECT_EQ(tickets, 1);
  // The sum shows that the other kind of ticket was not paid either.
  EXPECT_EQ(base.freeChar + base.freeRune, 1);
  EXPECT_EQ(base.missionTutoIndex, 18);
}

TEST_F(Rewards, AMissionDoesNotOverflowTicketsThatAPresentHasFilledUp) {
  constexpr int kBrim = std::numeric_limits<int>::max();
  Enter([](Player& save) {
    save.baseData.missionTutoIndex = 18;
    // Both kinds are filled, since either can be the reward. One more would not fit into an int,
    // so the claim has to leave both as they are.
    save.baseData.freeChar = save.baseData.freeRune = kBrim;
  });
  MissionUI& mission = *game().missionUI;
  for (int i = 0; i < mission.targetVal; ++i) mission.UpdateData(mission.curMission);
  TapOn("mission/claim");
  EXPECT_EQ(std::min(Record().baseData.freeChar, Record().baseData.freeRune), kBrim);
}

}  // namespace
}  // namespace ember
