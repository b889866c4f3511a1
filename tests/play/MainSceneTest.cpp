/*
 * Plays the main scene around the fight: daily quests, windows and the back key, pay for absence,
 * marks on tabs and menus, mines and the stage picker. A test usually edits a save, enters through
 * the fixture and then either taps as a player would or calls a manager directly. What it expects
 * is read from the screen, from the record or from the marks themselves. Several tests let time
 * pass or restart the game, and then the order of waiting, restarting and entering decides the
 * result.
 */
#include "battle/LevelManager.h"
#include "core/Core.h"
#include "engine/input/Input.h"
#include "mainscene/GManager.h"
#include "mainscene/InfoManger.h"
#include "mainscene/QuestProgress.h"
#include "mainscene/boosts/BreakPop.h"
#include "platform/services/LocalServices.h"
#include "support/GameTest.h"
#include "ui/layers/UI_P_03.h"
#include "ui/layers/UI_P_03_02.h"
#include "ui/layers/UI_P_05.h"

namespace ember {
namespace {

class MainSceneTest : public GameTest {
 protected:
  /// Enters the main scene, and puts away the attendance window that greets a returning player.
  /// Without an edit, the game that runs is entered.
  void Enter(const Edit& edit = [](Player&) {}) {
    // Only nullptr gives an empty edit and so keeps the running game, as needed after a restart. A
    // plain Enter() passes a lambda that does nothing, and still starts from a save.
    if (edit) StartFrom(edit);
    Record().baseData.isFirstIn = false;
    EnterMainScene();
    Wait(0.5);
    UI_P_03_02::Get().CheckOpen();
  }
  void Open(std::string_view button) {
    TapOn(button);
    Wait(0.4);
  }
  void AnswerYes() {
    Wait(0.4);
    TapOn("yes");
  }
  // Summed over all kinds, so that a test need not know which mineral a dig brings.
  int MineralsOwned() {
    int sum = 0;
    for (const auto& [key, amount] : Record().dic_Mineral) sum += Lib::ToInt(amount);
    return sum;
  }
};

TEST(DailyQuests, AreStaleOnAnotherDayAlsoAYearLater) {
  const DateTime drawn(2024, 5, 20, 8);
  EXPECT_FALSE(AreDailyQuestsStale(drawn, DateTime(2024, 5, 20, 23)));
  // A clock that has gone back a day must not draw new quests.
  EXPECT_FALSE(AreDailyQuestsStale(drawn, DateTime(2024, 5, 19)));
  EXPECT_TRUE(AreDailyQuestsStale(drawn, DateTime(2024, 5, 21)));
  EXPECT_TRUE(AreDailyQuestsStale(drawn, DateTime(2024, 6, 1)));
  // Nearly a year later, yet earlier in the month and in the year than the day of the draw, so a
  // check that leaves out the year would miss it.
  EXPECT_TRUE(AreDailyQuestsStale(drawn, DateTime(2025, 5, 10)));
}

TEST_F(MainSceneTest, TheDailyQuestsWaitForAClockThatAnswersLate) {
  const DateTime longAgo(2020, 1, 1);
  // Has to be set before Enter, so that the clock already fails while the game starts.
  prepare = [](Driver& game) { game.outside().time.failing = true; };
  Enter([&](Player& save) { save.dic_Time.Set("daily", longAgo); });
  EXPECT_EQ(Record().dic_Time.at("daily"), longAgo);
  driver().outside().time.failing = false;
  // The short absence makes the game ask the clock again on its return.
  driver().Away(1);
  Wait(1);
  EXPECT_GT(Record().dic_Time.at("daily"), longAgo);
}

TEST_F(MainSceneTest, AHeldBackKeyClosesFromTheTopAndThenAsksToQuit) {
  Enter();
  Open("side/mine");
  Open("mines/auto");
  // The key stays down and acts repeatedly: the upper window is gone after 0.1 s, the lower one
  // after 0.3 s, and the question to quit comes after that.
  input().SetKey(Key::Escape, true);
  Wait(0.1);
  EXPECT_FALSE(UI_P_05::Get().IsOpen());
  EXPECT_TRUE(UI_P_03::Get().IsOpen());
  Wait(0.2);
  EXPECT_FALSE(UI_P_03::Get().IsOpen());
  Wait(0.2);
  input().SetKey(Key::Escape, false);
  Wait(0.3);
  EXPECT_TRUE(Shows(CommonText("exit")));
  AnswerYes();
  EXPECT_TRUE(driver().HasQuit());
}

TEST_F(MainSceneTest, AnAbsenceIsPaidFromHalfAnHour) {
  Enter();
  // Ten seconds short of the half hour; the second absence is two seconds over it. The first must
  // not be added to the second, nor pay by itself.
  driver().Away(29 * 60 + 50);
  Wait(1);
  EXPECT_FALSE(game().breakPop->myObj->IsOn());
  driver().Away(30 * 60 + 2);
  Wait(1);
  EXPECT_TRUE(game().breakPop->myObj->IsOn());
}

TEST_F(MainSceneTest, TheQuestDotComesAtTheTargetAndAClaimedDailyStopsCounting) {
  Enter([](Player& save) {
    save.Dic_Daily.clear();
    // Already claimed, with its count at the target of 3, so one more must not raise it. Its
    // sibling d_kill is not in the list at all, and counting it must do no harm.
    save.Dic_Daily.Set("d_ads", {true, "3", "3", "50"});
  });
  game().AddAchivement(true, "d_ads", "1");
  game().AddAchivement(true, "d_kill", "1");
  game().AddAchivement(false, "rarerelic", "2");
  EXPECT_EQ(Record().Dic_Daily.at("d_ads").curVal, "3");
  EXPECT_FALSE(game().achivementFlag->IsOn());
  // Two were counted above without a mark, and this third one reaches the target.
  game().AddAchivement(false, "rarerelic", "1");
  EXPECT_TRUE(game().achivementFlag->IsOn());
}

TEST_F(MainSceneTest, EachTabIsMarkedFromExactlyItsThreshold) {
  Enter();
  Player& save = Record();
  BaseData& base = save.baseData;
  save.Dic_NorRelic.at("nor_0").rc_Lv = 1;
  save.Dic_NorRelic.at("nor_5").rc_Lv = 2;
  save.SpiritData.sp_Price = "1000";
  // 500 hundredths are 5 percent off, so the spirit's price of 1000 becomes the threshold of 950
  // in the table.
  save.Dic_Zerak.at("DOWNCOSTSOUL").dv_Val = "500";
  save.dic_Sword.at(0) = {.power = "1", .lv = 10, .price = "7"};
  // Plenty of another mineral, which must not mark the tab that waits for mineral_0.
  save.dic_Mineral.at("mineral_1") = "999";
  save.list_LapPro[0].l_Price = save.list_LapCom[0].l_Price = "40";
  // Cheap but not the current entry, so it must not mark the lab at 39.
  save.list_LapCom[1].l_Price = "1";
  save.Dic_Zerak.at("HP").dv_Price = base.relicPrice = "12";
  save.stageData.bestStage = 250;

  using Check = void (InfoManger::*)(std::string_view);
  const struct {
    const char* tab;
    // A reference into the save, so that writing the balance changes what the check reads.
    std::string& balance;
    int threshold;
    Check check;
    const char* changed;
  } cases[] = {
      {"army", base.jem, 25, &InfoManger::CheckGrowth, "jem"},
      {"rune", base.jem, 20, &InfoManger::CheckRelic, "rune"},
      {"normal", base.p_Stone, 70, &InfoManger::CheckGrowth, "pstone"},
      {"rare", base.wing, 12, &InfoManger::CheckRelic, "zerakrelic"},
      {"spirit", base.soul, 950, &InfoManger::CheckDarkWorld, "soul"},
      {"zerak", save.Dic_ZerakStone.at("bluestone"), 12, &InfoManger::CheckDarkWorld, "zerakstone"},
      {"amplification", save.dic_Mineral.at("mineral_0"), 7, &InfoManger::CheckGrowth, "mineral"},
      {"lab", base.d_Stone, 40, &InfoManger::CheckGrowth, "dstone"},
      {"mileage", base.mile, 1000, &InfoManger::CheckStore, "mile"},
  };
  for (const auto& one : cases) {
    // The exact threshold comes first and one less after it, so the mark must also go out again:
    // the spirit tab is marked at 950 and not at 949.
    for (const int amount : {one.threshold, one.threshold - 1}) {
      one.balance = std::to_string(amount);
      (notices().*one.check)(one.changed);
      EXPECT_EQ(notices().IsTabMarked(one.tab), amount == one.threshold) << one.tab << " at " << amount;
    }
  }
  for (const int best : {9, 10}) {
    save.stageData.bestStage = best;
    notices().CheckDunAll();
    EXPECT_EQ(notices().dunFlag->IsOn(), best == 10);
  }
}

TEST_F(MainSceneTest, ABestStageThatUnlocksSomethingMarksItsMenuAsNewUntilItIsOpened) {
  Enter();
  const std::pair<int, std::string> cases[] = {
      {10, "dungeon"}, {11, ""}, {50, "dungeon"}, {150, "darkworld dungeon"}, {250, "relic dungeon"}, {500, ""}};
  for (const auto& [best, menus] : cases) {
    Record().stageData.bestStage = best;
    game().CheckFlag();
    for (const auto& [menu, mark] :
         {std::pair("darkworld", game().darkNew), {"relic", game().relicNew}, {"dungeon", game().dungeonNew}}) {
      // Stages 11 and 500 unlock nothing, and in an empty list no menu is found, so all three
      // marks must be off.
      EXPECT_EQ(mark->IsOn(), menus.find(menu) != std::string::npos) << menu << " at " << best;
      // Each menu is opened, marked or not, so that the next stage starts with no mark left over.
      Open(std::string("menu_") + menu);
      EXPECT_FALSE(mark->IsOn());
    }
  }
}

TEST_F(MainSceneTest, TheAngelIsToldToMoveOnlyInItsStage) {
  Enter();
  struct Ear : Component {
    void Hear(Object*, const std::string& word) {
      if (word.starts_with("moveangel_")) moves.push_back(word);
    }
    std::vector<std::string> moves;
  };
  // Added to the game's own object and heard through the event bus, so the test sees just the
  // words that other listeners get.
  Ear& ear = game().object().Add<Ear>();
  ear.Listen("gamecon", &Ear::Hear);
  level().SetStage(STAGETYPE::ANGEL);
  ASSERT_TRUE(WaitUntil([&] { return !ear.moves.empty(); }, 10));
  EXPECT_THAT(ear.moves, testing::ElementsAre(testing::MatchesRegex("moveangel_[012]")));
  level().GoToNor();
  // As long as the first move was given to come, so a move still pending would show up here.
  Wait(10);
  EXPECT_EQ(ear.moves.size(), 1u);
}

TEST_F(MainSceneTest, AMineResumesWithItsSecondsAndOpensTheNextAtLevelThirty) {
  Enter([](Player& save) { save.Dic_Mine.at("mine_0") = 29; });
  EXPECT_TRUE(notices().mineFlag->IsOn());
  Open("side/mine");
  TapOn("rows/0/dig");
  EXPECT_FALSE(notices().mineFlag->IsOn());
  Wait(20);
  // The ten minutes of the restart do not count for the mine. Of about a minute's digging, the 20
  // s waited are gone and some 38 s are left.
  Restart(600);
  Enter(nullptr);
  Open("side/mine");
  EXPECT_NEAR(Lib::ToInt(TextOf("rows/0/dig/caption")), 38, 2);
  EXPECT_EQ(MineralsOwned(), 0);

  Wait(40);
  EXPECT_GT(MineralsOwned(), 0);
  EXPECT_EQ(TextOf("rows/0/title"), "Lv.30 Mine 1");
  EXPECT_EQ(TextOf("rows/0/dig/caption"), "Dig");
  EXPECT_EQ(TextOf("rows/1/title"), "Lv.1 Mine 2");
  // An idle mine reads "Dig", while the one just opened shows a time instead.
  EXPECT_THAT(TextOf("rows/1/dig/caption"), testing::StartsWith("01:5"));
  EXPECT_EQ(Record().Dic_PlayCool.at("mine_0"), 0);
}

TEST_F(MainSceneTest, AutoMiningIsPaidOnceAndRestartsTheMinesUntilItRunsOut) {
  Enter([](Player& save) {
    save.baseData.jem = "199";
    save.Dic_Mine.at("mine_0") = 50;
  });
  Open("side/mine");
  TapOn("mines/auto");
  AnswerYes();
  Wait(0.3);
  EXPECT_TRUE(Shows(CommonText("lackofjem")));

  // The price is 200: 199 is one short, and 199 + 201 - 200 leaves the 200 shown below.
  data().PlusReward("jem", "201");
  TapOn("mines/auto");
  AnswerYes();
  // While the time runs, a further tap must neither ask again nor take more.
  TapOn("mines/auto");
  EXPECT_FALSE(UI_P_05::Get().IsOpen());
  EXPECT_EQ(TextOf("currencies/jem/amount"), "200");
  EXPECT_THAT(TextOf("mines/auto/caption"), testing::StartsWith("01:59:5"));

  Restart();
  // Set between the restart and the entry, so the scene starts with 70 s left. That is enough to
  // begin two digs but no third, and the wait lets both end.
  Record().Dic_PlayCool.at("automining") = 70;
  Enter(nullptr);
  Wait(190);
  EXPECT_EQ(Record().baseData.miningCounter, "2");
  // The digs still pay at level 50 but must not raise it.
  EXPECT_EQ(Record().Dic_Mine.at("mine_0"), 50);
  EXPECT_TRUE(notices().mineFlag->IsOn());
}

TEST_F(MainSceneTest, ThePickerMovesToAnyStageReached) {
  Enter([](Player& save) { save.stageData.curStage = save.stageData.bestStage = 205; });
  EXPECT_EQ(TextOf("stageTitle/name"), "Stage 2-5");
  Open("stageTitle");
  // The picker already stands at the highest stage reached, so this tap changes nothing and the
  // move is refused as the same stage.
  TapOn("stagePicker/later");
  Open("stagePicker/move");
  EXPECT_TRUE(Shows(CommonText("samestage")));

  TapOn("stagePicker/slider");
  // A tap on the slider takes its middle: 102.5 becomes 102, which the sign writes as 1-2, just as
  // 205 is 2-5.
  EXPECT_EQ(TextOf("sign/name"), "Stage 1-2") << "half of 205 goes to the even neighbour";
  driver().Drag(driver().Screen().SpriteNamed("knob")->rect.Centre(), {0, 640});
  TapOn("stagePicker/move");
  EXPECT_FALSE(UI_P_03::Get().IsOpen());
  EXPECT_TRUE(WaitUntil([&] { return TextOf("stageTitle/name") == "Stage 1"; }, 2));
  // Going back to the first stage must not lower the best one.
  EXPECT_EQ(Record().stageData.bestStage, 205);
}

}  // namespace
}  // namespace ember
