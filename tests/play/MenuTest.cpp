/*
 * Drives the growth and darkworld menus of a running game by taps, drags and the back key, then
 * checks both the screen and the player's record. A test enters the main scene, often with an
 * edited save, opens a menu or one of its tabs, acts, and reads back labels or fields. The record
 * is shared live state: some tests change it halfway, and a panel picks the change up when its tab
 * is opened again or a button acts on it.
 */
#include "battle/LevelManager.h"
#include "core/Core.h"
#include "economy/StatManager.h"
#include "engine/rig/Rig.h"
#include "engine/scene/EventBus.h"
#include "menus/UI_P_00.h"
#include "menus/UI_P_01.h"
#include "support/GameTest.h"

namespace ember {
namespace {

class MenuTest : public GameTest {
 protected:
  // A tap on the button of a menu that is already open closes it, so call this with that menu
  // closed; a different open menu gives way by itself. Inside an open menu use Switch.
  void Open(const std::string& menu, const std::string& tab) {
    TapOn("menu_" + menu);
    Switch(tab);
  }
  void Switch(const std::string& tab) { TapOn("tab_" + tab + "/tab"); }
  /// Waits for a window to finish popping.
  void Answer(std::string_view button) {
    Wait(0.5);
    TapOn(button);
  }
};

TEST_F(MenuTest, AMenuClosesByItsButtonTheCrossAndTheBackKeyAndGivesWayToAnother) {
  EnterMainScene();
  // The menu's button is a toggle, so the first way out is the same tap that opened it.
  for (const Action& close : {Action([&] { TapOn("menu_growth"); }), Action([&] { TapOn("menu_close"); }),
                              Action([&] { driver().Back(); })}) {
    TapOn("menu_growth");
    EXPECT_TRUE(Shows("Souls per merge"));
    close();
    EXPECT_FALSE(Shows("Enchant"));
    EXPECT_FALSE(Shows("Souls per merge"));
  }
  TapOn("menu_growth");
  Open("darkworld", "spirit");
  EXPECT_TRUE(Shows("Dark Spirit"));
  EXPECT_FALSE(Shows("Carve"));
  EXPECT_FALSE(Shows("Souls per merge"));

  // Raised directly, without a tap, while the darkworld menu is up: the event must not bring a
  // growth panel with it.
  events().Raise("UI_Menu_2", nullptr, "resetcarve");
  EXPECT_FALSE(Shows("Carvings")) << "a reset word brought its panel up over another";
}

TEST_F(MenuTest, ALockedPanelOpensOnceItsStageIsReached) {
  // One stage short of the 150 the panel asks for, to pin the limit from below; later the record
  // is lifted to exactly 150.
  EnterMainScene([](Player& save) { save.stageData.bestStage = 149; });
  Open("darkworld", "zerak");
  EXPECT_TRUE(Shows("150\nstages needed"));
  EXPECT_FALSE(Record().stageData.newObjArr[5]);

  // Changing the record alone redraws nothing. The lock is looked at again when the tab opens,
  // hence the Switch, and that opening also sets entry 5 of newObjArr, which the locked look left
  // false.
  Record().stageData.bestStage = 150;
  Switch("zerak");
  EXPECT_FALSE(Shows("stages needed"));
  EXPECT_TRUE(Shows("Wrath"));
  EXPECT_TRUE(Record().stageData.newObjArr[5]);
}

TEST_F(MenuTest, TheEnchantListIsBackAtItsStartWhenItsTabOpensAgain) {
  EnterMainScene();
  TapOn("menu_growth");
  const auto atStart = LabelsIn("enchant");
  driver().Drag({360, 1150}, {360, 950});
  // Makes sure the drag moved the list; otherwise the last comparison would hold even if reopening
  // reset nothing.
  ASSERT_NE(LabelsIn("enchant"), atStart);
  Switch("production");
  Switch("enchant");
  EXPECT_EQ(LabelsIn("enchant"), atStart);
}

TEST_F(MenuTest, HoldingAttackBuysEveryTenthOfASecondUntilReleasedOrRefused) {
  EnterMainScene([](Player& save) { save.baseData.gold = "100000"; });
  TapOn("menu_growth");
  const Vec2 attackButton(610, 714);
  // A reference into the record, so later reads of e_Lv see the purchases made meanwhile.
  const Enchant& attack = Record().dic_Enchant.at("POWER");
  const std::string powerBefore = stats().GetPower(0, "0");
  driver().Press(attackButton);
  // Held for 0.45 s, the button buys at the press and again at 0.1, 0.2, 0.3 and 0.4 s, five times
  // in all. The half second after the release would expose a repeat that had not stopped.
  Wait(0.45);
  driver().Release();
  Wait(0.5);
  EXPECT_EQ(attack.e_Lv, 5);
  EXPECT_EQ(Record().baseData.gold, "99969");
  EXPECT_EQ(stats().GetPower(0, "0"), Lib::PlusBiginteger(powerBefore, "5"));

  // Exactly enough for three more levels, 5 to 8, at 25, 36 and 49, so a fourth try is refused
  // within the 0.6 s hold.
  Record().baseData.gold = std::to_string(25 + 36 + 49);
  driver().Press(attackButton);
  Wait(0.6);
  EXPECT_TRUE(Shows(CommonText("lackofgold")));
  // The button is still down when the gold comes back. A refusal ends the hold, so level 8 must
  // stand.
  Record().baseData.gold = "100000";
  Wait(0.5);
  EXPECT_EQ(attack.e_Lv, 8);
}

TEST_F(MenuTest, HealthThatIsBoughtMarchesWithTheNextSquad) {
  EnterMainScene([](Player& save) { save.baseData.gold = "100"; });
  // Starts the normal stage again and waits until it is ready, so that solTotalHp belongs to a
  // squad formed after the call. Measuring the same way before and after the purchase leaves the
  // bought health as the difference.
  const auto nextSquadsHealth = [&] {
    level().SetStage(STAGETYPE::NOR);
    EXPECT_TRUE(WaitUntil([] { return level().isGameReady; }, 10));
    return Lib::ToInt(level().solTotalHp);
  };
  TapOn("board/forge");
  Wait(2);
  const int before = nextSquadsHealth();
  TapOn("menu_growth");
  TapOn("enchant/1/buy");
  // One level adds 10 health for each entry of p_SwordList; three swords would give 30.
  EXPECT_EQ(nextSquadsHealth(), before + 10 * std::ssize(Record().p_SwordList));
}

TEST_F(MenuTest, TheFreeSecondLevelStopsAtTheMaximum) {
  EnterMainScene([](Player& save) {
    save.baseData.gold = "1000";
    save.dic_Enchant.at("CRITICALPOWER") = {77, "100", "150"};
  });
  // With this value the first buy brings a free second level: 77 becomes 79 for a single price of
  // 100. From 79 the next buy, at 169, can add just one level before the maximum of 80, and the
  // third is refused without taking gold.
  stats().UpdateStat("2UPCRITICALPOWER", "10000");
  TapOn("menu_growth");
  TapOn("enchant/3/buy");
  EXPECT_EQ(TextOf("enchant/3/title"), "Lv.79  Critical damage");
  EXPECT_EQ(TextOf("enchant/3/value"), "7.5 > 10.5(%)");
  TapOn("enchant/3/buy");
  TapOn("enchant/3/buy");
  EXPECT_TRUE(Shows(CommonText("alertmaxlv")));
  EXPECT_EQ(Record().dic_Enchant.at("CRITICALPOWER").e_Lv, 80);
  EXPECT_EQ(Record().baseData.gold, std::to_string(1000 - 100 - 169));

  // This row asks for another currency, so the 731 gold still in hand does not help.
  TapOn("enchant/10/buy");
  EXPECT_TRUE(Shows(CommonText("lackofpstone")));
}

TEST_F(MenuTest, AmplifyingClimbsThroughTheTiersAndMeltingReturnsHalf) {
  EnterMainScene([](Player& save) {
    save.dic_Sword.at(1).lv = 1;
    save.dic_Mineral.at("mineral_0") = "55";
    save.dic_Mineral.at("mineral_1") = "100";
  });
  Open("growth", "amplification");
  const Sword& sword = Record().dic_Sword.at(0);
  // Nineteen buys lead from level 1 to 20 and cross from one mineral to the next: all 55 of
  // mineral_0 and 45 of mineral_1 are spent.
  for (int i = 0; i < 19; ++i) TapOn("amplification/0/buy");
  EXPECT_EQ(sword.lv, 20);
  EXPECT_EQ(sword.power, "29");
  EXPECT_EQ(Record().dic_Mineral.at("mineral_1"), "55");
  EXPECT_EQ(TextOf("amplification/0/buy/caption"), "MAX");
  // TapOn throws when a button cannot be pressed, which is how a disabled one is recognised here.
  EXPECT_THROW(TapOn("amplification/0/buy"), Error);
  EXPECT_THROW(TapOn("amplification/1/buy"), Error) << "the first row has spent its mineral";

  TapOn("amplification/0/refund");
  Answer("yes");
  EXPECT_EQ(sword, (Sword{"10", 1, "1"}));
  // Half of what was spent returns, rounded down for each mineral: 55 gives 27, and 45 gives 22 on
  // top of the 55 left, so 77. The 27 are also what makes the second row affordable again.
  EXPECT_EQ(TextOf("minerals/0/amount"), "27");
  EXPECT_EQ(TextOf("minerals/1/amount"), "77");
  TapOn("amplification/1/buy");
  EXPECT_EQ(Record().dic_Sword.at(1).lv, 2);
}

TEST_F(MenuTest, ACarveIsTakenForNothingAndTheOldOneKeptForGemsOrByTheBackKey) {
  EnterMainScene([](Player& save) { save.baseData.jem = "200"; });
  Open("growth", "carve");
  TapOn("carve/0/buy");
  // On the first roll there is no earlier carve to go back to, so keeping is refused and the
  // window stays open for the other answer.
  Answer("keep");
  EXPECT_TRUE(Shows(CommonText("notpossiblereturn")));
  Answer("take");
  // A copy, not a reference, because it must stay as it is while later rolls are offered and
  // turned down.
  const Carve taken = Record().dic_Carve.at(0);
  EXPECT_THAT(TextOf("carve/0/value"), testing::StartsWith(CommonText(taken.ca_Name)));

  TapOn("carve/0/buy");
  // Leaving by the back key counts as keeping the old carve and costs the same 100 gems. The
  // explicit answer after it uses up the other 100, so the fourth roll is refused.
  driver().Back();
  EXPECT_EQ(Record().baseData.jem, "100");
  TapOn("carve/0/buy");
  Answer("keep");
  EXPECT_EQ(Record().baseData.jem, "0");
  EXPECT_EQ(Record().dic_Carve.at(0), taken);
  TapOn("carve/0/buy");
  EXPECT_TRUE(Shows(CommonText("lackofjem")));
}

TEST_F(MenuTest, ThePactFollowsTheLowestZerak) {
  EnterMainScene([](Player& save) {
    save.stageData.bestStage = 150;
    // POWER alone is at 2 and holds the pact down; HP is already at its maximum of 50 and the
    // others are at 3.
    for (auto& [key, zerak] : save.Dic_Zerak) zerak.dv_Lv = key == "POWER" ? 2 : key == "HP" ? 50 : 3;
    save.ZerakBonus.db_Lv = 2;
    save.Dic_ZerakStone.at("redstone") = "34";
  });
  Open("darkworld", "zerak");
  // The 34 redstone pay for two levels, 30 together, and the third tap is refused with 4 left.
  // POWER ends at 4, yet the pact rises only from 2 to 3, because other entries are still at 3.
  for (int i = 0; i < 3; ++i) TapOn("zerak/0/buy");
  EXPECT_TRUE(Shows(CommonText("redstone")));
  EXPECT_EQ(Record().Dic_Zerak.at("POWER"), (Zerak{4, "400", "30"}));
  EXPECT_EQ(TextOf("redstone/amount"), "4");
  EXPECT_THAT(TextOf("zerakBoard/text"), testing::StartsWith("Pact level 3\n\nForging lab price -3(%)"));

  // Ample stones, so that only the maximum can be what stops this buy.
  Record().Dic_ZerakStone.at("bluestone") = "999";
  TapOn("zerak/1/buy");
  EXPECT_TRUE(Shows("Max"));
  EXPECT_EQ(Record().Dic_Zerak.at("HP").dv_Lv, 50);
}

TEST_F(MenuTest, ASpiritLevelThatEndsBehindAClosedMenuStillRaisesTheSkills) {
  EnterMainScene([](Player& save) {
    save.baseData.soul = "200";
    // A gauge of 13 is one step short of full at level 9. The step costs 180 less the tenth that
    // DOWNCOSTSOUL takes off, so 162 of the 200 souls go and 38 remain.
    save.SpiritData = Spirit{9, "5000", "900", "900", "180", 13};
    save.Dic_skill.at("powerup").sk_Lv = 1;
    save.Dic_Zerak.at("DOWNCOSTSOUL").dv_Val = "1000";
  });
  Open("darkworld", "spirit");
  EXPECT_TRUE(Shows("Unlocks at spirit level 10"));
  TapOn("spirit_btn");
  driver().Back();
  // Proves that the level is still pending when the menu has closed; the wait then lets it arrive
  // with no panel open.
  ASSERT_EQ(Record().SpiritData.sp_Lv, 9);
  Wait(0.3);
  EXPECT_EQ(Record().SpiritData, (Spirit{10, "5200", "1000", "1000", "200", 0}));
  EXPECT_EQ(Record().baseData.soul, "38");
  EXPECT_EQ(Record().Dic_skill.at("powerup").sk_Lv, 2);
  EXPECT_EQ(Record().Dic_skill.at("areaatk").sk_Lv, 0);

  Open("darkworld", "spirit");
  EXPECT_EQ(TextOf("spirit/1/value"), "20 > 21(%)\nLasts 10sec       Cool-down 120sec");
  TapOn("spirit_btn");
  EXPECT_TRUE(Shows(CommonText("lackofsoul")));
  EXPECT_EQ(Record().SpiritData.sp_Guage, 0);
}

TEST_F(MenuTest, AStepPaidWhileTheLastOneFillsCountsTowardsTheNextLevel) {
  EnterMainScene([](Player& save) {
    save.baseData.soul = "1000";
    save.SpiritData.sp_Lv = 24;
    // One step short of the 20 this level needs. The first tap fills the gauge and the second is
    // paid during the fill, so it is carried over: 1 of 20, shown as 5%.
    save.SpiritData.sp_Guage = 19;
  });
  Open("darkworld", "spirit");
  EXPECT_EQ(UI_P_00::Get().spiritAnim->AnimationName(), "0_dark_idle");
  TapOn("spirit_btn");
  TapOn("spirit_btn");
  Wait(0.5);
  EXPECT_EQ(Record().SpiritData.sp_Lv, 25);
  EXPECT_EQ(TextOf("spiritBoard/percent"), "5%");
  EXPECT_EQ(UI_P_00::Get().spiritAnim->AnimationName(), "0_dark_idle") << "the level alone changed the spirit's look";
  TapOn("spirit_btn");
  EXPECT_EQ(UI_P_00::Get().spiritAnim->AnimationName(), "1_dark_idle");
}

TEST_F(MenuTest, ASkillRowThatUnlocksBetweenTwoFifthLevelsKeepsItsCoverUntilTheSkillRisesOrThePanelIsFilled) {
  EnterMainScene([](Player& save) {
    save.baseData.soul = "1000";
    save.SpiritData.sp_Lv = 11;
    save.SpiritData.sp_Guage = 15;
  });
  // Moves the shield's unlock level from 10 to 12 by editing the table as text, before the panel
  // is filled from it. The assert comes first because replace overwrites two characters whatever
  // they are.
  std::string dark = tables().json_Dark.ToJson();
  const std::string shield = R"("shield":{"leveloption":)";
  ASSERT_NE(dark.find(shield + "10"), std::string::npos);
  dark.replace(dark.find(shield) + shield.size(), 2, "12");
  tables().json_Dark = Table::Parse(dark, "darkworld");

  Open("darkworld", "spirit");
  TapOn("spirit_btn");
  Wait(0.3);
  // Level 12 unlocks the row but is no multiple of five, so no skill rises and the cover stays.
  // Opening the tab again fills the panel anew and drops it.
  ASSERT_EQ(Record().SpiritData.sp_Lv, 12);
  EXPECT_TRUE(Shows("Unlocks at spirit level 12"));
  Switch("army");
  Switch("spirit");
  EXPECT_FALSE(Shows("Unlocks at spirit level 12"));
  EXPECT_THAT(TextOf("spirit/1/title"), testing::StartsWith("Lv.0  "));

  // One step before level 15, where the shield rises to 1. This time the row changes in place,
  // with no tab switch after the level.
  Record().SpiritData.sp_Lv = 14;
  Record().SpiritData.sp_Guage = 18;
  Switch("army");
  Switch("spirit");
  TapOn("spirit_btn");
  Wait(0.3);
  EXPECT_EQ(Record().Dic_skill.at("shield").sk_Lv, 1);
  EXPECT_THAT(TextOf("spirit/1/title"), testing::StartsWith("Lv.1  "));
}

TEST_F(MenuTest, AnUnknownMenuTakesAwayTheOpenMenusTabsAndASecondCallClosesTheMenu) {
  EnterMainScene();
  TapOn("menu_growth");
  UI_P_01::Get().SetUp("unknown");
  EXPECT_THROW(TapOn("tab_carve/tab"), Error);
  EXPECT_TRUE(Shows("Souls per merge")) << "the panel goes with the menu, not with its tabs";
  // The same name a second time acts as the toggle does and closes the menu. The taps below show
  // that a known menu then gets its tabs back.
  UI_P_01::Get().SetUp("unknown");
  EXPECT_FALSE(Shows("Souls per merge"));
  TapOn("menu_growth");
  TapOn("tab_carve/tab");
}

TEST_F(MenuTest, AGaugeFilledJustBeforeClosingGivesItsLevelThenAndOneSavedFullAtTheNextLook) {
  EnterMainScene([](Player& save) { save.SpiritData.sp_Guage = 4; });
  Open("darkworld", "spirit");
  TapOn("spirit_btn");
  // Follows the tap without a wait, so the fill cannot have ended and the closing itself has to
  // give the level: the gauge went from 4 to 5, which is full at level 0.
  Restart();
  EXPECT_EQ(Record().SpiritData.sp_Lv, 1);
  EXPECT_EQ(Record().SpiritData.sp_Guage, 0);

  // As a game killed during the fill leaves it.
  Record().SpiritData.sp_Guage = 6;
  EnterMainScene();
  // No step is bought here. Opening the panel is enough to turn the full gauge of 6 into level 2.
  Open("darkworld", "spirit");
  EXPECT_EQ(Record().SpiritData.sp_Lv, 2);
  EXPECT_EQ(Record().SpiritData.sp_Guage, 0);
}

}  // namespace
}  // namespace ember
