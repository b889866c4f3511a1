/*
 * Drives the sword board by taps, drags and waits, and compares the pieces on it with those in the
 * record. Most tests lay chosen pieces into the save before the scene is entered, then name a
 * piece by its index. This works because the workshop's list and the record keep the same order,
 * which the minute of burning checks piece by piece. Waits are chosen around the cool-downs, so a
 * change in a time needs a new look at the numbers.
 */
#include "economy/ProductionManager.h"
#include "economy/board/SwordFunc.h"
#include "engine/draw/Camera.h"
#include "engine/scene/EventBus.h"
#include "support/GameTest.h"

namespace ember {
namespace {

using testing::ElementsAre;

// Screen pixels, 210 apart across and 150 down, so that a piece can be told by where it lies.
constexpr Vec2 kLeft(150, 800), kMiddle(360, 800), kRight(570, 800), kBelow(360, 950);

class ForgeTest : public GameTest {
 protected:
  struct Piece {
    int number;
    Vec2 pixel;
  };

  /// Every sword is known, so that no notice covers the board.
  void Lay(
      std::vector<Piece> pieces, const Edit& edit = [](Player&) {}) {
    EnterMainScene([&](Player& save) {
      for (auto& [number, sword] : save.dic_Sword) sword.lv = 1;
      for (const auto& [number, pixel] : pieces) {
        // The record holds world positions, so the pixel goes through the UI camera first.
        const Vec3 at(cameras().Of("UI").ToWorld(pixel), 0);
        // The count is taken before the piece is added, so the first gets 0, the second 1, and so
        // on.
        save.p_SwordList.push_back(std::make_shared<P_Sword>(P_Sword{at, number, save.p_SwordList.Count()}));
      }
      // Runs last, so that a test can override what was set above, as the one that makes sword 12
      // unknown again does.
      edit(save);
    });
  }
  // Values are in hundredths of a second: "300" is a cool-down of 3 s. The closure keeps the
  // pointers and not the text, so pass literals or strings that outlive the edit.
  static Edit WithAuto(const char* stat, const char* hundredths) {
    return [=](Player& save) { save.dic_Production.at(stat) = {.p_Lv = 1, .p_Price = "1", .p_Val = hundredths}; };
  }

  std::vector<int> Numbers() {
    std::vector<int> numbers;
    for (const auto& record : Record().p_SwordList) numbers.push_back(record->swNum);
    return numbers;
  }
  // Rounded to whole pixels, so that a place can be compared exactly after its way through world
  // space.
  static Vec2 PixelOf(int index) {
    return glm::round(cameras().Of("UI").ToScreen(workshop().listOfSword.at(index)->object().Position()));
  }
  // The flag is set before the workshop is switched and before the event goes out, so whatever
  // runs in answer finds the new state.
  static void Burn(bool isOn) {
    workshop().isBuringMode = isOn;
    workshop().BuringMode();
    events().Raise("ev_UIItem", nullptr, isOn ? "buring" : "buringend");
  }
  void OpenTab(const std::string& tab) {
    TapOn("menu_growth");
    TapOn("tab_" + tab + "/tab");
  }
};

TEST_F(ForgeTest, ThreeSwordsAreForgedTwoMergeAndAllLieWhereTheyWereAfterARestart) {
  EnterMainScene();
  for (int i = 0; i < 3; ++i) TapOn("board/forge");
  ASSERT_THAT(Numbers(), ElementsAre(0, 0, 0));
  Wait(1.1);

  driver().Drag(PixelOf(2), {60, 200});
  EXPECT_EQ(PixelOf(2), Vec2(60, 573)) << "held at the board's upper edge";
  // Both merged pieces leave the list and the result is added at its end. The third sword thus
  // moves from index 2 to 0, and the new one is index 1.
  driver().Drag(PixelOf(1), PixelOf(0));
  ASSERT_THAT(Numbers(), ElementsAre(0, 1));
  EXPECT_TRUE(Shows("Bent Poker"));
  EXPECT_EQ(Record().dic_Sword.at(1).lv, 1);
  EXPECT_EQ(Record().baseData.soul, Record().dic_Enchant.at("SOUL").e_Val);
  EXPECT_EQ(Record().baseData.composeCounter, "1");
  EXPECT_EQ(Record().Dic_Achivement.at("sw_compose").curVal, "2");

  const Vec2 first = PixelOf(0), second = PixelOf(1);
  // The scene is then entered without an edit, so the places read are those the first run left in
  // the save.
  Restart();
  EnterMainScene();
  EXPECT_EQ(PixelOf(0), first);
  EXPECT_EQ(PixelOf(1), second);
}

TEST_F(ForgeTest, AFullBoardRefusesAndKeepsTheStock) {
  Lay({{0, kLeft}, {1, kRight}}, [](Player& save) { save.dic_Production.at("MAKEMAX").p_Val = "2"; });
  TapOn("board/forge");
  EXPECT_THAT(Numbers(), ElementsAre(0, 1));
  EXPECT_EQ(TextOf("forge/stock"), "Forge\n3/5");
  // The full board stops the forging but not the refilling of the stock, which ends at its own
  // limit of 5.
  Wait(30);
  EXPECT_EQ(TextOf("forge/stock"), "Forge\n5/5");
}

TEST_F(ForgeTest, TheLabForgesTheBestKnownSwordThreeTimesInTen) {
  Lay({}, [](Player& save) {
    for (const int entry : {0, 2, 4}) save.list_LapPro[entry].l_Val = "10000";
    // With sword 5 unknown, only 0 and 3 may come; the key match below fails on any other number.
    save.dic_Sword.at(5).lv = 0;
  });
  std::map<int, int> forged;
  for (int i = 0; i < 400; ++i) ++forged[workshop().GetSwordNumber()];
  EXPECT_THAT(forged, ElementsAre(testing::Key(0), testing::Key(3)));
  // Three tenths of 400 is 120. The standard deviation is about 9.2, so a margin of 40 is more
  // than four of them and chance hardly ever breaks it.
  EXPECT_NEAR(forged[3], 120, 40);
}

TEST_F(ForgeTest, AnArmedAutoForgeCountsAtOnceAndAgainWhenTheStockLetsItAct) {
  Lay({{7, kLeft}}, [](Player& save) { save.baseData.isFirstIn = false; });
  // A reference into the record, so it shows each later count without being read again.
  const std::string& counted = Record().Dic_Achivement.at("sw_production").curVal;
  events().Raise("ev_Production", nullptr, "AUTOMAKE");
  EXPECT_EQ(counted, "1");
  EXPECT_THAT(Numbers(), ElementsAre(7));
  Wait(3 * workshop().productionTimer);
  EXPECT_EQ(counted, "2");
  EXPECT_THAT(Numbers(), ElementsAre(7, 0));
}

TEST_F(ForgeTest, ADropMergesOnlyFreeUnlockedTwins) {
  const struct {
    const char* what;
    std::vector<Piece> pieces;
    std::vector<int> left;
    // An index into the pieces of the case; -1 reserves none.
    int reserved = -1;
  } kCases[] = {
      {"a twin under a stranger", {{1, kLeft}, {1, kRight}, {2, kRight}}, {2, 2}},
      {"a free twin under a reserved one", {{1, kLeft}, {1, kRight}, {1, kRight}}, {1, 1, 1}, 2},
      {"a reserved twin under a free one", {{1, kLeft}, {1, kRight}, {1, kRight}}, {1, 2}, 1},
      {"a stranger", {{1, kLeft}, {2, kRight}}, {1, 2}},
      {"a locked number", {{5, kLeft}, {5, kRight}}, {5, 5}},
      {"the last merge", {{39, kLeft}, {39, kRight}}, {40}},
      {"the last sword", {{40, kLeft}, {40, kRight}}, {40, 40}},
      {"the last leap", {{14, kLeft}, {14, kRight}}, {16}},
      {"beyond the leaps", {{15, kLeft}, {15, kRight}}, {16}},
      {"a leap towards the unknown", {{9, kLeft}, {9, kRight}}, {10}},
  };
  for (const auto& [what, pieces, left, reserved] : kCases) {
    Lay(pieces, [](Player& save) {
      save.dic_Sword.at(5).isLock = true;
      save.dic_Sword.at(12).lv = 0;
      // Makes the leaps certain. Two 14s then give 16 where a plain merge gives 15, while the 16
      // from two 15s is the plain result. The pair of 9s stays at a plain 10, since sword 12 is
      // unknown.
      for (int i = 9; i < save.list_LapCom.Count(); ++i) save.list_LapCom[i].l_Val = "10000";
    });
    // Pieces laid later lie on top. A stranger on top is passed over: in the first case piece 0
    // still finds its twin, which leaves the old 2 and a new one. A reserved twin on top ends the
    // drop instead, even with a free one beneath.
    if (reserved >= 0) workshop().listOfSword.at(reserved)->SelectecdMerge();
    driver().Drag(kLeft, kRight);
    EXPECT_EQ(Numbers(), left) << what;
  }
}

TEST_F(ForgeTest, ANewSwordNeitherMergesNorFollowsInItsFirstSecond) {
  Lay({{0, {30, 1150}}});
  TapOn("board/forge");
  Wait(0.72);
  // Taken once the piece has come to rest, since later places are compared with it.
  const Vec2 landed = PixelOf(1);
  driver().Press(landed);
  driver().Move(PixelOf(0));
  driver().Release();
  EXPECT_EQ(Numbers().size(), 2);

  // Pressed at about 0.7 s and held past 1.1 s, so the first second ends under the finger. What
  // counts is the state at the press, and only a new press takes the piece along.
  driver().Press(landed);
  Wait(0.4);
  driver().Move(kBelow);
  Wait(0.1);
  EXPECT_EQ(PixelOf(1), landed) << "it stays put while held, though it is free by now";
  driver().Release();
  driver().Drag(landed, PixelOf(0));
  EXPECT_EQ(Numbers().size(), 1);
}

TEST_F(ForgeTest, APieceMergedWhileHeldIsWholeWhenItComesBackFromThePool) {
  Lay({{0, kLeft}, {0, kRight}}, WithAuto("AUTOCOMPOSE", "100"));
  driver().Press(kLeft);
  ASSERT_TRUE(WaitUntil([&] { return Numbers().size() == 1; }, 2));
  // Forges at once, so that the new piece may be the very object that was merged under the finger.
  // The press is still down, and its move must not carry the new piece off. The merged 1 and the
  // new 0 are no twins, so the automatic merge leaves them alone.
  workshop().Production();
  Wait(1.1);
  const Vec2 landed = PixelOf(1);
  workshop().listOfSword[0]->object().localPosition.x += kScreen.w;  // by chance it may lie on the same spot
  driver().Move(kBelow);
  driver().Release();
  EXPECT_EQ(PixelOf(1), landed);
  driver().Drag(landed, {60, 1060});
  EXPECT_EQ(PixelOf(1), Vec2(60, 1060));
  driver().Press(PixelOf(1));  // and the game is closed with a piece in hand
}

TEST_F(ForgeTest, BurningSwallowsADropButNotThePiece) {
  Lay({{0, kLeft}, {0, kRight}});
  driver().Press(kLeft);
  Burn(true);
  driver().Move(kRight);
  driver().Release();
  driver().Drag(kRight, kBelow);
  ASSERT_THAT(Numbers(), ElementsAre(0, 0));
  EXPECT_EQ(PixelOf(1), kRight);

  Burn(false);
  // The swallowed drop left both pieces on the right spot. The first drag takes one to the middle,
  // and the second brings its twin onto it.
  driver().Drag(kRight, kMiddle);
  driver().Drag(kRight, kMiddle);
  EXPECT_THAT(Numbers(), ElementsAre(1));
}

TEST_F(ForgeTest, AutoMergeTakesOnePairACoolDownAndStandsStillWhileOff) {
  Lay({{2, kLeft}, {2, kMiddle}, {2, kRight}, {2, kBelow}}, WithAuto("AUTOCOMPOSE", "300"));
  Wait(2);
  TapOn("autos/grid/0/toggle");
  Wait(5);
  EXPECT_THAT(Numbers(), ElementsAre(2, 2, 2, 2));
  TapOn("autos/grid/0/toggle");
  // The count resumes and does not start anew: 2 s ran before the pause, so the 3 s are full after
  // one more. A fresh count would show no merge yet.
  Wait(2);
  EXPECT_THAT(Numbers(), ElementsAre(2, 2, 3));
  // Time for two more cool-downs: the pair of 2s becomes a 3, then both 3s become a 4.
  Wait(6);
  EXPECT_THAT(Numbers(), ElementsAre(4));
}

TEST_F(ForgeTest, BurningRestartsAWidgetWhoseActionRanWhileItWasOff) {
  Lay({}, WithAuto("AUTOMAKE", "100"));
  // With no stock the automatic action has nothing to forge when its time comes, so its sword
  // appears only after the toggle has been turned off.
  workshop().curProductedSword = 0;
  Wait(1.5);
  TapOn("autos/grid/0/toggle");
  ASSERT_TRUE(WaitUntil([&] { return Numbers().size() == 1; }, 5));
  Burn(true);
  Wait(6);
  EXPECT_EQ(workshop().curWorkingSword, workshop().workingLotMax);
}

TEST_F(ForgeTest, AnAutoForgeBoughtDuringBurningKeepsItsTimeUntilTheBoostEnds) {
  Lay({}, [](Player& save) {
    WithAuto("AUTOMAKE", "1000")(save);
    save.dic_Production.at("MAKETIME").p_Val = "50";
    save.dic_Production.at("MAKEMAX").p_Val = "40";
  });
  // The value must be in the record before the event is raised, as the event carries only the name
  // of the stat.
  const auto buy = [&](const char* hundredths) {
    Record().dic_Production.at("AUTOMAKE").p_Val = hundredths;
    events().Raise("statcon", nullptr, "AUTOMAKE");
  };
  const auto forged = [&] { return workshop().curWorkingSword; };
  Burn(true);
  Wait(1);
  buy("800");
  const int before = forged();
  // At 0.2 s a sword these 2 s bring about ten, so more than four leaves room. The bought time of
  // 8 s would bring none.
  Wait(2);
  EXPECT_GT(forged(), before + 4) << "still a sword each 0.2 s or so";

  Burn(false);
  Wait(2);
  // The new count of 8 s has 6 left. The buy takes 10 - 7 s off it: the widget still reckons from its time before.
  buy("700");
  const int after = forged();
  // Six seconds less three leave three: nothing may come by 2.8 s, and one sword must be there at
  // 3.2 s.
  Wait(2.8);
  EXPECT_EQ(forged(), after);
  Wait(0.4);
  EXPECT_EQ(forged(), after + 1);
}

TEST_F(ForgeTest, AMinuteOfBurningLosesNoSword) {
  Lay({}, [](Player& save) {
    for (const char* stat : {"AUTOMAKE", "AUTOCOMPOSE"}) save.dic_Production.at(stat).p_Lv = 1;
    save.dic_Production.at("MAKEMAX").p_Val = "20";
  });
  Burn(true);
  Wait(60);
  int worth = 0;
  // Has to hold before the loop, which uses one index for both lists.
  ASSERT_EQ(workshop().curWorkingSword, Record().p_SwordList.Count());
  for (int i = 0; i < workshop().curWorkingSword; ++i) {
    EXPECT_EQ(workshop().listOfSword.at(i)->p_Sw, Record().p_SwordList[i]);
    // Swords 0, 0 and 3 give 1 + 1 + 8 = 10. Less the three pieces that is 7, the merges that the
    // 3 took. This holds because the board starts empty and no merge leaps.
    worth += 1 << Record().p_SwordList[i]->swNum;
  }
  EXPECT_EQ(workshop().productionParent->FindAllInChildren<SwordFunc>().size(), Numbers().size());
  EXPECT_GT(worth, 200);
  // A sword of number n is worth 2^n first swords, and took one merge fewer than that.
  EXPECT_EQ(worth - workshop().curWorkingSword, std::stoi(Record().baseData.composeCounter));
}

TEST_F(ForgeTest, ProductionRowsFollowTheirPriceRulesAndTakeEffect) {
  Lay({}, [](Player& save) {
    save.baseData.gold = save.baseData.jem = "100000";
    for (auto& [stat, track] : save.dic_Production) track.p_Price = "5";
    save.dic_Production.at("MAKETIME").p_Val = "400";
  });
  OpenTab("production");
  const struct {
    std::string row, stat;
    std::vector<std::string> prices;
  } kCases[] = {{"0", "GETMAX", {"10", "20"}},
                {"2", "MAKETIME", {"9", "16"}},
                {"4", "AUTOMAKE", {"35"}},
                {"5", "SOLDIER", {"300", "600", "1200"}}};
  for (const auto& [row, stat, prices] : kCases) {
    for (const std::string& price : prices) {
      TapOn("production/" + row + "/buy");
      EXPECT_EQ(Record().dic_Production.at(stat).p_Price, price) << stat;
    }
  }
  // The 400 hundredths are 4 s, and each of the two purchases took off 0.1 s. The row shows the
  // present value and the one the next purchase would give.
  EXPECT_TRUE(Shows(" 3.8 > 3.7(sec)"));
  EXPECT_FLOAT_EQ(workshop().productionTimer, 3.8f);
  EXPECT_TRUE(WaitUntil([&] { return !Numbers().empty(); }, 6)) << "the automatic action has started";

  // One short of the 20 that the row now asks, so its level must stay at 2.
  Record().baseData.gold = "19";
  TapOn("production/0/buy");
  Record().dic_Production.at("SOLDIER").p_Lv = 10;
  TapOn("production/5/buy");
  EXPECT_EQ(Record().dic_Production.at("GETMAX").p_Lv, 2);
  EXPECT_EQ(Record().dic_Production.at("SOLDIER").p_Lv, 10);
}

TEST_F(ForgeTest, ALabMovesOnAtEachCapAndStopsAtTheLast) {
  Lay({}, [](Player& save) {
    save.baseData.d_Stone = "1000000";
    save.list_LapPro[0] = {.l_Lv = 4, .l_Val = "4000", .l_Price = "500", .isCurrentTg = true};
    save.list_LapCom[0].isCurrentTg = false;
    save.list_LapCom.back().isCurrentTg = true;
  });
  // A value of 1000 hundredths is 10 percent off: the price of 500 becomes 450, and 1000000 less
  // 450 is the 999550 expected below.
  Record().ZerakBonus.db_Lv = 1;
  Record().ZerakBonus.db_Val[0] = "1000";
  OpenTab("lab");
  TapOn("lab/forging/buy");
  EXPECT_EQ(Record().baseData.d_Stone, "999550");
  EXPECT_FALSE(Record().list_LapPro[0].isCurrentTg);
  EXPECT_TRUE(Record().list_LapPro[1].isCurrentTg);
  EXPECT_TRUE(Shows("Lv.0) Forge sword 3 (MAX:5)"));
  EXPECT_TRUE(Shows(" 50%\n"));

  const Vec2 button = driver().Screen().LabelAt("lab/merging/buy/caption")->rect.Centre();
  // More taps than needed, to a fixed pixel. The last entry has no successor, so it must remain
  // the target with its level at its cap.
  for (int i = 0; i < 30; ++i) driver().Tap(button);
  const Lap& last = Record().list_LapCom.back();
  EXPECT_TRUE(last.isCurrentTg);
  EXPECT_TRUE(Shows("(MAX:" + std::to_string(last.l_Lv) + ")"));
}

}  // namespace
}  // namespace ember
