/*
 * Buys from the store's tabs by tapping and compares the live save record with sums worked out by
 * hand. Most tests first edit the save, often setting a currency to zero, so that the amounts
 * credited can be checked exactly. Purchases with a random part are checked by range, by total or
 * by whichever soldier arrived. Closed offers are recognised by a tap that throws.
 */
#include "core/Core.h"
#include "core/save/OwnedSoldier.h"
#include "economy/StatManager.h"
#include "mainscene/GManager.h"
#include "support/GameTest.h"

namespace ember {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class StoreMenu : public GameTest {
 protected:
  // The half second lets the window or tab that the tap opens come up before the next tap.
  void Press(const std::string& path) {
    TapOn(path);
    Wait(0.5);
  }
  void Open(const std::string& tab) {
    Press("menu_store");
    Press("tab_" + tab + "/tab");
  }
  /// Presses a row's button and closes the reward grid.
  void Take(const std::string& path) {
    Press(path);
    Press("reward/ok");
  }
  // The record keeps amounts as text, so they are converted before being compared as numbers.
  int Gems() { return Lib::ToInt(Record().baseData.jem); }
};

TEST_F(StoreMenu, AGiftCostsAnAdAndItsWaitOutlastsARestart) {
  EnterMainScene([](Player& save) { save.baseData.jem = "0"; });
  Open("free");
  driver().Net(false);
  Press("free/0/buy");
  EXPECT_TRUE(Shows(CommonText("notinternet")));
  driver().Net(true);
  Press("free/0/buy");
  // Half a second after the tap the ad is still running, so nothing may be credited yet.
  EXPECT_EQ(Gems(), 0);
  Wait(5.5);
  EXPECT_THAT(Gems(), AllOf(Ge(10), Le(20)));

  // The gift's wait must go on while the game is closed: after 870 seconds less than a minute is
  // left, and 30 seconds more end it.
  Restart(870);
  EnterMainScene();
  Open("free");
  Wait(1);
  EXPECT_THAT(TextOf("free/0/buy/caption"), testing::StartsWith("00:00:"));
  EXPECT_ANY_THROW(TapOn("free/0/buy"));
  Wait(30);
  EXPECT_EQ(TextOf("free/0/buy/caption"), "Claim");
  TapOn("free/0/buy");
}

TEST_F(StoreMenu, AnAdFreePackageClosesItsTwinAndSkipsEveryAd) {
  EnterMainScene();
  Open("package");
  Take("package/0/buy");
  EXPECT_ANY_THROW(TapOn("package/0/buy"));

  Press("tab_free/tab");
  const std::string gold = Record().baseData.gold;
  // Take expects the reward grid half a second after the tap, which leaves no time for an ad.
  Take("free/4/buy");
  EXPECT_EQ(Lib::MinusBiginteger(Record().baseData.gold, gold), Lib::TimesBiginteger(stats().GetGold_Reward(), "100"));
  Press("boosts/gold");
  EXPECT_TRUE(game().isGold2X);

  Press("tab_package/tab");
  // Only package 0 was bought; its twin must be closed with it.
  EXPECT_EQ(TextOf("package/1/buy/caption"), "Taken");
  EXPECT_ANY_THROW(TapOn("package/1/buy"));
}

TEST_F(StoreMenu, ACofferBringsItsSoldierAndRune) {
  EnterMainScene([](Player& save) { save.baseData.jem = "0"; });
  Open("package");
  Take("package/7/buy");
  Take("package/8/buy");
  EXPECT_TRUE(OwnedSoldier(Record(), 28) && OwnedSoldier(Record(), 31));
  // Which of the two runes comes is left open: two of one kind or one of each both give 2.
  EXPECT_EQ(Record().List_Rune[9].number + Record().List_Rune[10].number, 2);
  EXPECT_EQ(Gems(), 3000);
  EXPECT_FALSE(Record().P_Store.isPurchasedAds);
}

TEST_F(StoreMenu, GemsGrowWithTheSaleAndAttendance) {
  EnterMainScene([](Player& save) {
    save.baseData.jem = "0";
    save.baseData.attLv = 3;
  });
  data().isSale = true;
  Open("jems");
  EXPECT_TRUE(Shows("(BONUS +1,560)"));
  Take("jems/3/buy");
  // The bonus shown on the row must be the one paid: 1200 gems plus 1560, which makes 2760.
  EXPECT_EQ(Gems(), 1200 + 1560);
}

TEST_F(StoreMenu, MileageBuysASoldierWithAnExtraCard) {
  EnterMainScene([](Player& save) { save.baseData.mile = "1234"; });
  Open("mileage");
  Press("mileage/0/buy");
  // The first question is declined and the second accepted, so exactly one price may be taken:
  // 1234 - 1000 = 234.
  Press("yesPop/no");
  Press("mileage/0/buy");
  Press("yesPop/yes");
  EXPECT_EQ(Record().baseData.mile, "234");
  EXPECT_FALSE(Shows("1,234"));
  // The purchase may bring soldier 30 or 31, so the check follows whichever is owned. The extra
  // card shows as level 2.
  const Solider* soldier = OwnedSoldier(Record(), OwnedSoldier(Record(), 30) ? 30 : 31);
  ASSERT_TRUE(soldier);
  EXPECT_EQ(soldier->sol_Lv, 2);

  Wait(2);
  Press("mileage/0/buy");
  EXPECT_TRUE(Shows(CommonText("lackofmile")));
  Restart();
  // Read after a restart, so the soldier must have been saved, and the attempt with only 234 left
  // must have added none.
  EXPECT_EQ(Record().list_Sol.size(), 2u);
}

TEST_F(StoreMenu, MileageBuysGoldByTheBestStageAndSoulsByChance) {
  EnterMainScene([](Player& save) {
    save.baseData.mile = "150";
    save.baseData.gold = save.baseData.soul = "0";
  });
  Open("mileage");
  for (const char* product : {"mileage/2/buy", "mileage/3/buy"}) {
    Press(product);
    Take("yesPop/yes");
  }
  // The two products together use up all 150 of the mileage.
  EXPECT_EQ(TextOf("mileageBoard/amount"), "0");
  EXPECT_EQ(Record().baseData.gold, Lib::TimesBiginteger(stats().GetGold_Reward(), "300"));
  EXPECT_THAT(Lib::ToInt(Record().baseData.soul), AllOf(Ge(3000), Le(5000)));
}

TEST_F(StoreMenu, ATrackPaysEachGoalReachedOnceItIsTaken) {
  EnterMainScene([](Player& save) {
    save.baseData.jem = "0";
    save.baseData.newSwCounter = "8";
    save.stageData.bestStage = 3000;
  });
  Open("growthpack");
  EXPECT_ANY_THROW(TapOn("growthpack/0/goal/claim"));
  // Each row comes with the number of its goals that the edited save has already reached. The
  // second has none, so its claim must refuse taps even once the track is taken.
  for (const auto& [row, goals] : {std::pair("growthpack/0", 2), {"growthpack/1", 0}, {"growthpack/2", 10}}) {
    const std::string claim = row + std::string("/goal/claim");
    Press(row + std::string("/take"));
    Press("conPop/ok");
    // The same button serves one goal after another, so it is pressed once per goal and must then
    // refuse the next tap.
    for (int i = 0; i < goals; ++i) Take(claim);
    EXPECT_ANY_THROW(TapOn(claim)) << row;
  }
  EXPECT_EQ(Gems(), 20 + 40 + 1100);
  EXPECT_TRUE(Shows("Reach stage MAX"));
}

}  // namespace
}  // namespace ember
