/*
 * Plays the opening of the game and its pop-up windows by tapping what is on the screen. The first
 * fixture starts at the title and follows the player through the prologue, a lost network and an
 * unreadable save. The second enters the main scene and calls the window layers directly, to see
 * which window shows, closes and credits. Results are read from the labels on screen, the active
 * scene or the live save record.
 */
#include <algorithm>
#include <filesystem>

#include "core/Core.h"
#include "core/Hooks.h"
#include "engine/base/Files.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/TextLayout.h"
#include "screens/prologue/PrologueManager.h"
#include "support/GameTest.h"
#include "ui/layers/UI_P_03.h"
#include "ui/layers/UI_P_04.h"
#include "ui/layers/UI_P_05.h"

namespace ember {
namespace {

class StartTest : public GameTest {
 protected:
  // Allows the scene up to five seconds and returns false on a timeout, so a caller can use ASSERT
  // where later taps depend on the scene.
  bool Reaches(const std::string& scene) {
    return WaitUntil([&] { return scenes().ActiveName() == scene; }, 5);
  }
};

TEST_F(StartTest, ThePrologueIsToldOnceAndSkippingGivesTheTypedText) {
  Start();
  TapOn("start");
  ASSERT_TRUE(Reaches("proSc"));
  for (int picture = 0; picture < 5; ++picture) {
    std::string whole;
    // The break goes before each line, the first included, so lines "a" and "b" are expected as
    // "\na\nb".
    for (const Node line : lang()["prologue"][std::to_string(picture)]) whole += "\n" + line.Text();
    // Pictures 0, 2 and 4 get time to type themselves out; 1 and 3 are cut short by the skip
    // button after a second. Both ways must end in the same text.
    Wait(picture % 2 == 0 ? 8 : 1);
    if (picture % 2 == 1) TapOn("skip");
    EXPECT_EQ(TextOf("story"), whole);
    TapOn("next");
  }
  ASSERT_TRUE(Reaches("mainSc"));

  Restart();
  TapOn("start");
  // Reaches would also accept a detour through the prologue that ends in the main scene, so the
  // scene is checked after a fixed short wait.
  Wait(0.1);
  EXPECT_EQ(scenes().ActiveName(), "mainSc");

  Restart();
  TapOn("guest");
  EXPECT_TRUE(Reaches("loadingSc"));
  EXPECT_TRUE(Reaches("mainSc"));
}

TEST_F(StartTest, EachTypedLineStartsItsPicturesMotionAgain) {
  Start();
  TapOn("start");
  ASSERT_TRUE(Reaches("proSc"));
  // This reference is used throughout the loop, which never taps "next" and so stays on picture 0.
  const Rig& picture = *scenes().Root().FindInChildren<PrologueManager>()->sk;
  const Node lines = lang()["prologue"]["0"];
  for (int line = 1; line < lines.Count(); ++line) {
    // Cuts after decoding, because the first letter of a Korean or Japanese line takes several
    // bytes in UTF-8.
    const std::string start = "\n" + EncodeUtf8(DecodeUtf8(lines[line].Text()).substr(0, 1));
    ASSERT_TRUE(WaitUntil(
        [&] {
          const std::string story = TextOf("story");
          return std::ranges::count(story, '\n') == line + 1 && story.ends_with(start);
        },
        5));
    EXPECT_EQ(picture.AnimationName(), "prologue_0");
    // The name is the same for all lines of the picture; only the small time shows that the motion
    // began again.
    EXPECT_LT(picture.Time(), 0.05f) << "at the first letter of line " << line;
  }
}

TEST_F(StartTest, WithoutANetworkThePopUpStaysUntilThereIsOne) {
  // Start hands this hook to the driver's constructor, so it has to be set first.
  prepare = [](Driver& game) { game.Net(false); };
  Start();
  TapOn("conPop/ok");
  EXPECT_TRUE(Shows(CommonText("notinternet")));
  driver().Net(true);
  TapOn("conPop/ok");
  TapOn("start");
  ASSERT_TRUE(Reaches("proSc"));

  driver().Net(false);
  driver().Away(10);
  Wait(8);
  EXPECT_TRUE(Shows(CommonText("notinternet")));
  driver().Net(true);
  TapOn("conPop/ok");
  TapOn("next");
}

TEST_F(StartTest, ABrokenSaveIsAnnouncedUntilThePlayerAnswers) {
  std::filesystem::create_directories(options.dataDir);
  // The unreadable file has to be in place before Start, in a folder that the test creates itself.
  WriteFileAtomically(options.dataDir + "/data.json", "not a save");
  Start();
  Wait(3);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("the save cannot be played")));
  EXPECT_TRUE(Shows(CommonText("savebroken")));
  TapOn("conPop/ok");
  TapOn("start");
  EXPECT_TRUE(Reaches("proSc"));
}

using WindowLayersTest = GameTest;

TEST_F(WindowLayersTest, TheRewardGridShowsAndCreditsAllButTheToastOnlyTheFirst) {
  EnterMainScene();
  UI_P_04::Get().OpenReward({"soul", "wing", "dstone"}, {"1", "2", "3"});
  // Opened over the first grid, with one reward fewer: the third cell has to go, yet both calls
  // must be credited.
  UI_P_04::Get().OpenReward({"wing", "soul"}, {"1500", "9"});
  Wait(0.3);
  EXPECT_EQ(TextOf("cells/0/amount"), "1.50a");
  EXPECT_ANY_THROW(TextOf("cells/2/amount"));
  TapOn("reward/ok");

  UI_P_04::Get().OpenReward({"wing", "soul"}, {"1500", "9"}, false, true);
  EXPECT_FALSE(UI_P_04::Get().IsOpen());
  EXPECT_TRUE(Shows(Lib::Frame(CommonText("wing"), 1500)));
  // Wings are 2 + 1500 + 1500, the last from the toast. Souls are 1 + 9, without the 9 that came
  // second in the toast's list.
  EXPECT_EQ(Record().baseData.wing, "3002");
  EXPECT_EQ(Record().baseData.soul, "10");
  Wait(1.5);
  EXPECT_FALSE(Shows(Lib::Frame(CommonText("wing"), 1500)));
}

TEST_F(WindowLayersTest, OfTwoWindowsOnOneLayerTheLaterClosesFirstAndTheOtherKeepsItsBackdrop) {
  EnterMainScene();
  UI_P_04& layer = UI_P_04::Get();
  const Action openNotice = [&] { layer.OpenNewObj("A new sword", "name", "text", "1_sword", true); };
  const Action openReward = [&] { layer.OpenReward({"jem"}, {"5"}); };

  openNotice();
  openReward();
  Wait(1);
  EXPECT_THROW(TapOn("newObj/ok"), Error);
  TapOn("reward/ok");
  // The remaining window's backdrop must still keep taps from the forge.
  EXPECT_THROW(TapOn("forge"), Error);
  driver().Back();
  EXPECT_FALSE(Shows("A new sword"));
  EXPECT_FALSE(layer.IsOpen());

  // The order in which they were built does not count.
  openReward();
  openNotice();
  Wait(1);
  EXPECT_THROW(TapOn("reward/ok"), Error);
  driver().Back();
  TapOn("reward/ok");
  EXPECT_FALSE(layer.IsOpen());
}

TEST_F(WindowLayersTest, TheStagePickerOpensOnlyOnANormalStage) {
  EnterMainScene();
  hooks().game.stageType = [] { return STAGETYPE::PRISON; };
  UI_P_03::Get().OpenStage();
  EXPECT_FALSE(UI_P_03::Get().IsOpen());
  EXPECT_TRUE(Shows(CommonText("onlynor")));
}

TEST_F(WindowLayersTest, AQuestionRunsItsActionOnlyOnYesAndKeepsItForTheNext) {
  EnterMainScene();
  int answers = 0;
  UI_P_05::Get().OpenYes("first", [&] { ++answers; });
  TapOn("yesPop/no");
  EXPECT_EQ(answers, 0);
  // The second question brings an empty action. Yes then runs the one kept from the first, so the
  // count goes from 0 to 1.
  UI_P_05::Get().OpenYes("second", {});
  TapOn("yesPop/yes");
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(UI_P_05::Get().IsOpen());
}

}  // namespace
}  // namespace ember
