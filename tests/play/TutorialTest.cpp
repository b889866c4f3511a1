/*
 * Plays the tutorial as a player would, choosing each move from a snapshot of the controls and
 * sprites on screen. TapThroughToMainScene gets past the title, then PlayThrough repeats
 * FollowTheLead until the tutorial has ended and checks what it must have given. One suite runs
 * this in three languages against a time limit; another mixes in random input from a seed. The
 * last two tests look at the prompts shown outside the lead.
 */
#include <random>

#include "core/Core.h"
#include "engine/widgets/Control.h"
#include "mainscene/tutorial/TutorialCon.h"
#include "support/GameTest.h"
#include "ui/layers/UI_P_03.h"
#include "ui/layers/UI_P_03_02.h"

namespace ember {
namespace {

class TutorialTest : public GameTest {
 protected:
  // Bounds the loops below, so that a stuck game ends in a failed check instead of running
  // forever.
  static constexpr int kMostSteps = 1000;

  /// Past the title and, on the first run, the prologue.
  void TapThroughToMainScene() {
    for (int i = 0; i < kMostSteps && driver().Screen().scene != "mainSc"; ++i) {
      // While a scene offers no control, as during a load, the loop merely waits a second and
      // looks again.
      if (const auto controls = driver().Screen().controls; !controls.empty()) driver().Tap(controls[0].rect.Centre());
      Wait(1);
    }
  }

  /// One move of a player who does as told: answers a pop-up, reads on, taps the ring, or merges.
  void FollowTheLead() {
    const Screen screen = driver().Screen();
    std::vector<Vec2> pieces;
    for (const Screen::SeenControl& control : screen.controls) {
      // Pop-ups are answered before anything else, since they lie over the ring and the pieces. A
      // question gets "no", so one about quitting does not end the game.
      for (const char* name : {"no", "ok", "loot/claim", "talk"}) {
        if (PathEndsWith(control.path, name)) return driver().Tap(control.rect.Centre());
      }
      if (PathEndsWith(control.path, "pieces/0")) pieces.push_back(control.rect.Centre());
    }
    if (const Screen::SeenSprite* ring = screen.SpriteNamed("tutorial_ring")) return driver().Tap(ring->rect.Centre());
    // Merging is the last resort and takes two pieces; with fewer, this move does nothing.
    if (pieces.size() > 1) driver().Drag(pieces.front(), pieces.back());
  }

  /// Follows the lead to the end, with `distract` before every move.
  void PlayThrough(const Action& distract = [] {}) {
    for (int i = 0; i < kMostSteps && !TutorialCon::HasEnded(); ++i) {
      // The distraction comes before the snapshot, so FollowTheLead sees the screen as the stray
      // input left it.
      distract();
      FollowTheLead();
      Wait(0.5);
    }
    ASSERT_TRUE(TutorialCon::HasEnded()) << "stranded at " << tutorial().curState;
    EXPECT_EQ(Record().dic_Enchant.at("SOUL").e_Lv, 1);
    EXPECT_EQ(Record().dic_Production.at("SOLDIER").p_Lv, 1);
    EXPECT_GE(Record().SpiritData.sp_Lv, 1);
    // Exactly one relic may have a level, however much stray input came between the moves.
    EXPECT_EQ(std::ranges::count_if(Record().Dic_NorRelic, [](const auto& relic) { return relic.second.rc_Lv; }), 1);
  }
};

class TutorialInLanguage : public TutorialTest, public testing::WithParamInterface<const char*> {};

TEST_P(TutorialInLanguage, LeadsFromTheTitleToThePresentsWithinFiveMinutes) {
  options.language = GetParam();
  Start();
  TapThroughToMainScene();
  // The clock starts in the main scene, so the title and the prologue do not count towards the
  // five minutes.
  const DateTime began = now();
  PlayThrough();
  EXPECT_LT((now() - began).TotalMinutes(), 5);
  EXPECT_TRUE(UI_P_03::Get().present.object->IsActive());
  EXPECT_FALSE(driver().Screen().SpriteNamed("tutorial_ring"));

  Wait(0.5);
  TapOn("presents/close");
  EXPECT_TRUE(driver().Screen().SpriteNamed("tutorial_hand")) << "at the mission";
  // The hand shows for about five seconds after the presents close for the first time, and must
  // not return the second time.
  Wait(5.1);
  EXPECT_FALSE(driver().Screen().SpriteNamed("tutorial_hand"));
  TapOn("present");
  TapOn("presents/close");
  EXPECT_FALSE(driver().Screen().SpriteNamed("tutorial_hand")) << "only once";
}

INSTANTIATE_TEST_SUITE_P(, TutorialInLanguage, testing::Values("English", "Korean", "Japanese"));

class TutorialWithSeed : public TutorialTest, public testing::WithParamInterface<int> {};

TEST_P(TutorialWithSeed, NoStrayInputStrandsThePlayer) {
  // One seed drives both the game and the stray input, so a failing run can be repeated by its
  // number.
  options.seed = GetParam();
  std::mt19937 chance(GetParam());
  const auto anywhere = [&] { return Vec2{chance() % 720, chance() % 1280}; };
  const auto tapButDoNotQuit = [&](Vec2 at) {
    // Looks at what lies on top at the point, so a random tap cannot hit "yes" by chance and quit
    // the game either.
    const Control* control = TopControlAt(at);
    if (!control || control->object().name != "yes") driver().Tap(at);
  };
  const auto stray = [&] {
    const auto controls = driver().Screen().controls;
    const int roll = chance() % 100;
    // With no control on screen, a roll below 40 falls through to the next line: a 12 then taps
    // anywhere.
    if (roll < 40 && !controls.empty()) return tapButDoNotQuit(controls[chance() % controls.size()].rect.Centre());
    if (roll < 55) return tapButDoNotQuit(anywhere());
    if (roll < 75) return driver().Back();
    if (roll < 85) return driver().Wheel(anywhere(), -5);
    if (roll < 96) return driver().Drag({360, 1000}, anywhere());
    if (roll < 99) return Wait(65);  // longer than the first mine takes
    driver().Away(3600);
  };
  Start();
  TapThroughToMainScene();
  // Each move is preceded by two stray inputs on average, as another follows with a chance of two
  // in three. They stop once the tutorial has ended.
  PlayThrough([&] {
    while (chance() % 3 != 0 && !TutorialCon::HasEnded()) stray();
  });
}

// The end of a Range is left out, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(, TutorialWithSeed, testing::Range(1, 9));

TEST_F(TutorialTest, WhoQuitsBeforeTheFirstSwordIsPromptedToForgeIt) {
  Start();
  TapThroughToMainScene();
  // Leaves the tutorial before a single move of it was followed.
  Restart();
  TapThroughToMainScene();
  EXPECT_TRUE(Shows(lang()["ui"]["startprompt"].Text()));
  TapOn("board/forge");
  EXPECT_FALSE(Shows(lang()["ui"]["startprompt"].Text()));
}

TEST_F(TutorialTest, TheHelpTurnsItsPagesAndLeavesNoStartPromptOnARunningBattle) {
  EnterMainScene([](Player& save) { save.baseData.isFirstIn = false; });
  Wait(0.5);
  UI_P_03_02::Get().CheckOpen();
  TapOn("hud/help");
  Wait(0.4);
  TapOn("page0/next");
  EXPECT_TRUE(Shows(lang()["tutorial"]["tuto_1"][2].Text()));
  driver().Back();
  EXPECT_FALSE(Shows(lang()["tutorial"]["tuto_1"][2].Text()));
  // Closing the help must not bring up the start prompt.
  EXPECT_FALSE(Shows(lang()["ui"]["startprompt"].Text()));
}

}  // namespace
}  // namespace ember
