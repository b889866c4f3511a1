/*
 * Drives the relic, rune, soldier, book and statistics screens by taps and compares what they show
 * with what the save holds. Tests enter the main scene with an edited save, open a menu tab, draw
 * or merge, and then check prices, counts and messages. Draws are random, so tests count totals
 * such as levels, cards or runes instead of expecting a certain item. Draws and windows are
 * animated, so the waits between taps are needed.
 */
#include "core/Core.h"
#include "core/lib/SevenDigits.h"
#include "core/manager/Odds.h"
#include "core/save/OwnedSoldier.h"
#include "economy/StatManager.h"
#include "economy/StatUI.h"
#include "engine/draw/Placement.h"
#include "engine/widgets/Label.h"
#include "mainscene/tutorial/TutorialCon.h"
#include "support/GameTest.h"
#include "ui/layers/UI_P_03_02.h"

namespace ember {

namespace {

using testing::HasSubstr;
using testing::Not;

class CollectionTest : public GameTest {
 protected:
  void Open(const std::string& menu, const std::string& tab) {
    TapOn("menu_" + menu);
    TapOn("tab_" + tab + "/tab");
  }
  /// Waits for the window that the tap opens to finish popping.
  void TapAndWait(std::string_view path) {
    TapOn(path);
    Wait(0.5);
  }
  // Needs a draw that can be paid for, since it closes the notice of the new relic. Tests that
  // expect a refusal tap the board's button alone.
  void DigRelic() {
    TapAndWait("board_btn");
    TapOn("newObj/ok");
  }
  // Adds up the levels of all relics. A draw raises one relic by one level, so the sum counts
  // draws whichever relic came up.
  static int Levels(const SavedMap<Relic>& relics) {
    int levels = 0;
    for (const auto& [key, relic] : relics) levels += relic.rc_Lv;
    return levels;
  }
  int Cards() {
    int cards = 0;
    for (const auto& [grade, count] : Record().Dic_SolMerge) cards += count;
    return cards;
  }
  int Runes() {
    int runes = 0;
    for (const Rune& rune : Record().List_Rune) runes += rune.number;
    return runes;
  }
};

TEST(Odds, ARollOnABorderTakesTheLowerClassAndOneBeyondAllTakesTheFirst) {
  const Table ratios = Table::Parse("[0.25, 0, 0.5]", "ratios");
  // The ratios add up to borders at 25, 25 and 75 percent. A roll of 25 still belongs to class 0,
  // 25.01 skips class 1, which has no width, and 75.01 is past the last border.
  for (const auto& [roll, drawn] : {std::pair{0.f, 0}, {25.f, 0}, {25.01f, 2}, {75.f, 2}, {75.01f, 0}}) {
    EXPECT_EQ(ClassOfRoll(ratios, roll), drawn) << roll;
  }
}

TEST_F(CollectionTest, NormalRelicsCostAHundredGemsAndGiveTheSameBonusesAfterARestart) {
  // Enough for twenty relics at 100 gems with 99 left over, one gem short of the next.
  EnterMainScene([](Player& save) { save.baseData.jem = "2099"; });
  const auto bonuses = [] { return std::tuple(stats().GetPowerPercent(), stats().GetHpPer(), stats().GetGoldPer()); };
  const auto before = bonuses();
  Open("relic", "normal");
  for (int i = 0; i < 20; ++i) DigRelic();
  TapOn("board_btn");
  EXPECT_TRUE(Shows("Not enough gems"));
  EXPECT_EQ(Record().baseData.jem, "99");
  EXPECT_EQ(Levels(Record().Dic_NorRelic), 20);
  EXPECT_EQ(TextOf("normal/0/level/text"), std::to_string(Record().Dic_NorRelic.at("nor_0").rc_Lv) + "/20");

  // After the restart these figures can only come from the saved relics, so equal values show that
  // nothing was counted twice or lost.
  const auto after = bonuses();
  EXPECT_NE(after, before);
  Restart();
  EnterMainScene();
  EXPECT_EQ(bonuses(), after);
}

TEST_F(CollectionTest, ARareRelicRaisesThePriceUnlessItIsAtItsBestAndRefundsHalf) {
  EnterMainScene([](Player& save) {
    save.stageData.bestStage = 250;
    save.baseData.wing = "60";
    save.baseData.relicPrice = "11";
  });
  Open("relic", "rare");
  EXPECT_THAT(TextOf("rare/0/value"), HasSubstr("Swing speed 0 > 2\nAttack 0 > 2(%)"));
  for (int i = 0; i < 3; ++i) DigRelic();
  // The price goes up by 2 each time: 11 + 13 + 15 = 39, which leaves 21 of 60 wings and a price
  // of 17.
  EXPECT_EQ(Record().baseData.wing, "21");
  EXPECT_EQ(TextOf("board_btn/price"), "17");

  // Ten relics at their best make the 150 levels checked below. The draw costs 17 and gives back
  // half, rounded down to 8: 21 - 17 + 8 = 12. Neither the price nor a level moves.
  for (auto& [key, relic] : Record().Dic_RareRelic) relic.rc_Lv = 15;
  DigRelic();
  EXPECT_EQ(Record().baseData.wing, "12");
  EXPECT_EQ(Record().baseData.relicPrice, "17");
  EXPECT_EQ(Levels(Record().Dic_RareRelic), 150);
  TapOn("board_btn");
  EXPECT_TRUE(Shows("Not enough wings"));
}

TEST_F(CollectionTest, ARareDrawAnnouncesEachStatAsItsRowShowsIt) {
  EnterMainScene([](Player& save) {
    save.stageData.bestStage = 250;
    // Must last for up to 200 draws. Growing by 2 each time, the price adds 0 + 2 + ... + 398 =
    // 39,800 wings on top of 200 times the first price.
    save.baseData.wing = "100000";
  });
  Open("relic", "rare");
  // Finds which relic was drawn by comparing the notice's title with the ten names in the language
  // table.
  const auto drawnIndex = [&] {
    for (int i = 0; i < 10; ++i) {
      if (TextOf("newObj/name") == lang()["relic"]["rare"]["title"][i].Text()) return i;
    }
    throw Error("the notice names no rare relic");
  };
  // What the row reads before its " > ", with the row's unit. The row may be scrolled away.
  const auto nowOfRow = [&](int row) {
    const std::string path = "rare/" + std::to_string(row) + "/value";
    const std::vector<Placed<Graphic>> graphics = PlaceGraphics();
    const auto shown = std::ranges::find_if(graphics, [&](const Placed<Graphic>& graphic) {
      return PathEndsWith(graphic.component->object().Path(), path);
    });
    if (shown == graphics.end()) throw Error("no row at " + path);
    std::string now;
    for (const std::string& line : Lib::Split(shown->component->object().Get<Label>().Text(), '\n')) {
      // The unit stands once at the end of a line, after the next value. Cutting at the arrow
      // loses it, so it is put back: "Attack 0 > 2(%)" becomes "Attack 0(%)".
      const std::string unit = line.ends_with("(%)") ? "(%)" : "";
      now += (now.empty() ? "" : "\n") + line.substr(0, line.find(" > ")) + unit;
    }
    return now;
  };
  // A reference into the save, so the loop sees the level rise as the relic is drawn.
  const Relic& swingRelic = Record().Dic_RareRelic.at("rare_0");
  for (int draws = 0; swingRelic.rc_Lv < 2; ++draws) {
    ASSERT_LT(draws, 200) << "the first rare relic was never drawn twice";
    TapAndWait("board_btn");
    const int drawn = drawnIndex();
    const std::string notice = TextOf("newObj/content");
    TapOn("newObj/ok");
    // By now the row shows the new level as its current one, so its left side must read like the
    // notice.
    EXPECT_EQ(notice, nowOfRow(drawn)) << "rare_" << drawn;
  }
  // Level 2 at 2 for each level gives 4 for both stats.
  EXPECT_EQ(nowOfRow(0), "Swing speed 4\nAttack 4(%)");
}

TEST_F(CollectionTest, FiveOfAGradeMergeIntoOneOfTheNextAndFourAreRefused) {
  EnterMainScene([](Player& save) {
    // Nine cards allow one merge and leave four, one short of a second.
    save.Dic_SolMerge.at("D") = 9;
    save.List_Rune[0].number = 5;
    save.List_Rune[0].isOpend = true;
  });
  Open("darkworld", "army");
  TapOn("army/0/buy");
  EXPECT_TRUE(Shows("New"));
  // With four cards the button still looks enabled. It takes the tap and explains the refusal
  // instead of merging.
  EXPECT_FALSE(LooksDisabled("army/0/buy")) << "four cards";
  TapOn("army/0/buy");
  EXPECT_TRUE(Shows("It takes five"));
  EXPECT_EQ(Record().Dic_SolMerge.at("D"), 4);
  EXPECT_EQ(Record().Dic_SolMerge.at("C"), 1);
  EXPECT_EQ(Record().list_Sol.front()->sol_Class, "C");
  EXPECT_THAT(TextOf("army/1/buy/caption"), HasSubstr("1/5"));
  EXPECT_THROW(TapOn("army/14/buy"), Error);

  Open("relic", "rune");
  TapOn("rune/0/buy");
  EXPECT_EQ(Record().List_Rune[0].number, 0);
  EXPECT_EQ(Record().List_Rune[1].number, 1);
  EXPECT_TRUE(Shows("Attack +2%    Health +2%")) << "the board counts the grades that are held now";
  // Gives the messages of the merge time to go before the next tap is judged.
  Wait(2);
  EXPECT_FALSE(LooksDisabled("rune/0/buy")) << "no runes";
  TapOn("rune/0/buy");
  EXPECT_TRUE(Shows("It takes five"));
  EXPECT_EQ(Record().List_Rune[0].number, 0);
  EXPECT_EQ(Record().List_Rune[1].number, 1);
}

TEST_F(CollectionTest, ABatchIsCreditedCardByCardAndBlocksItsWindowMeanwhile) {
  EnterMainScene([](Player& save) {
    save.baseData.jem = "299";
    save.baseData.freeChar = 10;
  });
  const int before = Cards();
  Open("darkworld", "army");
  TapAndWait("board_btn");
  TapOn("soldierDraw/batch");
  Wait(1);
  // One second in, nothing is credited yet. At 1.8 seconds about half of the twelve cards are
  // there, with one card of tolerance for timing.
  EXPECT_EQ(Cards(), before);
  // The window's buttons cannot be tapped while the batch runs, so it can neither be closed nor
  // asked for another draw.
  EXPECT_THROW(TapOn("soldierDraw/one"), Error);
  EXPECT_THROW(TapOn("soldierDraw/close"), Error);
  Wait(0.8);
  EXPECT_NEAR(Cards(), before + 6, 1);
  Wait(2);
  EXPECT_EQ(Cards(), before + 12);

  for (const std::string button : {"one", "batchByTicket"}) {
    TapOn("soldierDraw/" + button);
    Wait(4);
  }
  TapOn("soldierDraw/oneByTicket");
  EXPECT_TRUE(Shows("Not enough soldier tickets"));
  TapOn("soldierDraw/one");
  EXPECT_TRUE(Shows("Not enough gems"));
  // The gem batch and the single draw cost 275 together, leaving 24 of 299. The ten tickets went
  // into the second batch.
  EXPECT_EQ(Record().baseData.jem, "24");
  EXPECT_EQ(TextOf("tickets/count"), "0");
  // 12 + 1 + 12 cards. The two refused draws at the end added none, and the draw counter agrees.
  EXPECT_EQ(Cards(), before + 25);
  EXPECT_EQ(Record().baseData.rulletCounter, "25");

  TapAndWait("soldierDraw/odds");
  EXPECT_THAT(TextOf("page/right"), testing::StartsWith("C grade  27%\n\nB grade  11%\n\n"));
  EXPECT_THAT(TextOf("page/left"), testing::EndsWith("UL grade  0.001%\n\n"));
}

TEST_F(CollectionTest, AnInterruptedDrawIsCreditedInFullAndOnce) {
  const std::pair<const char*, Action> interruptions[] = {
      {"back", [&] { driver().Back(); }},
      {"pause", [&] { driver().Away(5); }},
      {"quit", [&] { Restart(); }},
  };
  for (const auto& [name, interrupt] : interruptions) {
    // One break comes early in the draw, the other well into it, when some of the runes may have
    // been credited already.
    for (const double seconds : {0.5, 1.8}) {
      SCOPED_TRACE(testing::Message() << name << " after " << seconds);
      EnterMainScene([](Player& save) { save.baseData.jem = "550"; });
      Open("relic", "rune");
      TapAndWait("board_btn");
      TapOn("runeDraw/batch");
      Wait(seconds);
      interrupt();
      // All twelve must be there straight after the break. The second check, four seconds later,
      // shows that the animation does not credit them again.
      EXPECT_EQ(Runes(), 12);
      Wait(4);
      EXPECT_EQ(Runes(), 12);
      EXPECT_EQ(Record().baseData.runeCounter, "12");
      // The save held 550 gems, the price of one batch, so it was paid in full and not given back.
      EXPECT_EQ(Record().baseData.jem, "0");
    }
  }
}

TEST_F(CollectionTest, TheTutorialsRelicIsFreeAndItsRefundComesInProtectStones) {
  EnterMainScene([](Player& save) { save.baseData.jem = save.baseData.p_Stone = "0"; });
  Open("relic", "normal");
  // Puts the game back into the tutorial's relic step. With no gems at all, the draw can only
  // succeed by being free.
  Record().baseData.isTutorialEnd = false;
  tutorial().curState = "relicGet";
  DigRelic();
  EXPECT_EQ(Levels(Record().Dic_NorRelic), 1);

  // Levels far above the best, so whichever relic is drawn gets refunded. The refund is half of
  // the usual 100 gems, paid as 50 protect stones while the gems stay at zero.
  for (auto& [key, relic] : Record().Dic_NorRelic) relic.rc_Lv = 1000;
  DigRelic();
  EXPECT_EQ(Record().baseData.p_Stone, "50");
  EXPECT_EQ(Record().baseData.jem, "0");
}

TEST_F(CollectionTest, TheBookLocksWhatIsOwnedButNeverTheFirstSoldier) {
  EnterMainScene();
  data().AddSoldier(3);
  TapAndWait("side/drawing");
  TapOn("entries/0/lock");
  // Sword 5 is not owned, so its lock button must do nothing.
  TapOn("entries/5/lock");
  EXPECT_TRUE(Record().dic_Sword.at(0).isLock);
  EXPECT_FALSE(Record().dic_Sword.at(5).isLock);
  TapOn("entries/0/unlock");
  EXPECT_FALSE(Record().dic_Sword.at(0).isLock);

  TapOn("tab_soldier/tab");
  // Soldier 0 is the first and can never be locked, 2 is not owned, and 3 was added above.
  for (const std::string number : {"0", "2", "3"}) TapOn("entries/" + number + "/lock");
  EXPECT_FALSE(OwnedSoldier(Record(), 0)->isLock);
  EXPECT_TRUE(OwnedSoldier(Record(), 3)->isLock);
  TapOn("entries/2/info");
  // The info button of a soldier that is not owned must not give its name away.
  EXPECT_FALSE(Shows("Potlid"));
  TapOn("entries/3/info");
  EXPECT_TRUE(Shows("Old Rusty"));
  EXPECT_TRUE(Shows("Attack : 3%\nHealth : 3%\nSwing : 92     March : 92"));
}

TEST_F(CollectionTest, ASingleRuneCanBeDrawnAgainFromUnderItsCard) {
  EnterMainScene([](Player& save) {
    // Pays for two single runes at 50 gems. The one ticket pays for the third.
    save.baseData.jem = "100";
    save.baseData.freeRune = 1;
  });
  Open("relic", "rune");
  TapAndWait("board_btn");
  TapOn("runeDraw/one");
  Wait(2.5);
  EXPECT_EQ(TextOf("single/again/caption"), "Draw");
  EXPECT_EQ(TextOf("single/againByTicket/caption"), "Draw");
  for (const char* button : {"again", "againByTicket"}) {
    TapOn(std::string("single/") + button);
    Wait(2.5);
  }
  EXPECT_EQ(Runes(), 3);
  EXPECT_EQ(Record().baseData.jem, "0");
  EXPECT_EQ(Record().baseData.freeRune, 0);

  // The ticket went on the single draw, so the batch is refused.
  TapOn("runeDraw/batchByTicket");
  EXPECT_TRUE(Shows("Not enough rune tickets"));
}

TEST_F(CollectionTest, SingleFloatsShowSevenDigitsAndNoNoise) {
  EnterMainScene([](Player& save) {
    save.Dic_NorRelic.at("nor_10").rc_Lv = 1;  // 2% off Fury's 120 s, which a float holds as 117.600006
    // Eight and nine digits, more than a float holds. The enchant rates are doubles, which hold them.
    save.dic_Production.at("MAKETIME").p_Val = "12345678";
    save.list_LapPro[0] = {.l_Lv = 1, .l_Val = "123456789", .l_Price = "5", .isCurrentTg = true};
    save.dic_Enchant.at("CRITICALPOWER").e_Val = "123456789";
  });
  const struct {
    const char* tab;  // of the growth menu, or none for the statistics page
    std::string shown;
  } kCases[] = {
      {nullptr, "Fury Cool-down :117.6(-2.00%)"},
      {nullptr, "Forging time :123456.8(sec)\n"},
      {"production", " 123456.8 > 123456.7(sec)"},
      {"lab", "Chance in a lucky forging: 1234568 > 1234578(%)"},
      {"enchant", "1234567.89 > "},
  };
  for (const auto& [tab, shown] : kCases) {
    // The row without a tab opens the statistics page. The other rows open their tab of the growth
    // menu.
    tab ? Open("growth", tab) : UI_P_03_02::Get().OpenStat();
    EXPECT_TRUE(Shows(shown)) << shown;
    driver().Back();
    Wait(0.3);
  }
}

/// In each language: the texts that name a value may carry a blank for the screens that put the value right after
/// them, and the separators of these pages must not double it.
class NameAndValueTest : public CollectionTest, public testing::WithParamInterface<std::string> {
 protected:
  // The language has to be chosen before a test enters the main scene, so it is set as the fixture
  // is built.
  NameAndValueTest() { options.language = GetParam(); }

  // Removes the blanks around a name, so each expected line below contains just the separator
  // written there.
  static std::string Name(std::string_view text) { return std::string(Lib::Trim(text)); }
  static std::string Name(Node text) { return Name(text.Text()); }
};

TEST_P(NameAndValueTest, StatisticsAndBookLinesPutOneSeparatorBetweenNameAndValue) {
  EnterMainScene([](Player& save) {
    save.baseData.bestMeterScore = "1234567";
    // Gives sword 1 a level so that the book treats it as owned and opens its details.
    save.dic_Sword.at(1).lv = 1;
  });
  const Node spirit = lang()["darkworld"]["spirit"];
  // Built from the language table instead of fixed words, so the same lines serve for all three
  // languages.
  const std::string shownLines[] = {
      Name(spirit["title"]) + " Lv :" + std::to_string(Record().SpiritData.sp_Lv) + "\n",
      Name(spirit["powerup"][0]) + " " + Name(spirit["skillcontent"][0]) + " :" + StatUI::GetSkillTime("powerup") +
          "(sec)\n",
      Name(spirit["shield"][0]) + " " + Name(spirit["skillcontent"][1]) + " :" +
          SevenDigits(stats().GetSkillTime("shield")) + "(-",
      Name(Lib::Split(CommonText("meterend"), ',')[0]) + " 1,234,567",
  };
  UI_P_03_02::Get().OpenStat();
  for (const std::string& line : shownLines) EXPECT_TRUE(Shows(line));
  for (const char* page : {"stat/meter/score", "content/bonuses", "content/counts"}) {
    // Two blanks in a row would mean that a name's own blank and the page's separator were both
    // kept.
    EXPECT_THAT(TextOf(page), Not(HasSubstr("  "))) << page;
  }
  UI_P_03_02::Get().CloseStat();

  TapAndWait("side/drawing");
  TapOn("entries/1/info");
  EXPECT_EQ(TextOf("newObj/content"),
            Name(lang()["drawing"]["swordcontent"]) + " : " + ToStringMoney(Record().dic_Sword.at(1).power));
}

INSTANTIATE_TEST_SUITE_P(Languages, NameAndValueTest, testing::Values("English", "Korean", "Japanese"),
                         [](const auto& language) { return language.param; });

}  // namespace

}  // namespace ember
