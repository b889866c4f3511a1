/*
 * Plays the animations of a small test rig and checks the events they raise and the places of
 * their pictures. Doll spawns a rig that plays in the engine and collects its events, while Pose
 * skips the component and computes one moment straight from the data. Several tests act on the rig
 * from inside an event handler, where the rest of the frame's events are still due.
 */
#include "engine/rig/Rig.h"

#include "engine/data/Resources.h"
#include "engine/draw/Atlas.h"
#include "support/EngineTest.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RigTest : public EngineTest {
 protected:
  // Points the engine at the test's own assets, where "doll" is found.
  Host MakeHost() override { return {.assetDir = EMBER_SOURCE_DIR "/tests/engine/rig/assets"}; }

  Rig& Doll(std::string_view animation, bool loop) {
    Rig& rig = Spawn<Rig>();
    rig.Load("doll");
    rig.OnEvent([this](const std::string& event) { events.push_back(event); });
    rig.Play(animation, loop);
    return rig;
  }

  /// Each picture's name and the place of its pivot, back to front.
  static std::vector<std::string> Pose(std::string_view animation, std::string_view skin, float time) {
    const RigData doll(resources(), "doll");
    std::vector<std::string> lines;
    for (const PosedPicture& posed : doll.ClipOf(*doll.FindAnimation(animation), *doll.FindSkin(skin)).Pose(time)) {
      const Vec2 at = posed.transform.origin;
      // Rounding to whole units keeps the expected texts free of float noise.
      lines.push_back(posed.picture->name + " " + std::to_string(std::lround(at.x)) + " " +
                      std::to_string(std::lround(at.y)));
    }
    return lines;
  }

  std::vector<std::string> events;
};

TEST_F(RigTest, RaisesTheLastEventOnTheLastFrameAndNeverAgain) {
  Doll("swing", false);
  // The swing lasts one second, 60 frames, and its "end" sits on the very last moment, which a
  // frame that finishes the clip could easily skip.
  Frames(59);
  EXPECT_THAT(events, ElementsAre("hit"));
  Frames(1);
  EXPECT_THAT(events, ElementsAre("hit", "end"));
  Seconds(3);
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(RigTest, ALongFrameRaisesTheEventsOfEveryPassInOrder) {
  Doll("walk", true).timeScale = 2;
  engine->Step(0.11);
  // 0.11 seconds at double speed are 0.22 seconds of the clip: two whole passes and the start of a
  // third.
  EXPECT_THAT(events, ElementsAre("first", "mid", "last", "first", "mid", "last", "first"));
}

TEST_F(RigTest, AHandlerThatPlaysOnDropsWhatWasStillDue) {
  Rig& rig = Doll("walk", true);
  // This handler joins the one set by Doll, which goes on recording. Playing another animation at
  // "mid" drops the "last" that the same long step had reached.
  rig.OnEvent([&](const std::string& event) {
    if (event == "mid" || event == "end") rig.Play("swing", false);
  });
  engine->Step(0.3);
  Seconds(2);
  // The first swing's "end" starts a second one, and two seconds hold just these two.
  EXPECT_THAT(events, ElementsAre("first", "mid", "hit", "end", "hit", "end"));
}

TEST_F(RigTest, EventsWaitWhileAHandlerHasSwitchedTheObjectOff) {
  Rig& rig = Doll("walk", false);
  rig.OnEvent([&](const std::string& event) { rig.SetActive(event != "first"); });
  engine->Step(0.3);
  Seconds(1);
  EXPECT_THAT(events, ElementsAre("first"));
  rig.SetActive(true);
  Seconds(1);
  // The events held back are neither lost nor raised while the object is off; they come once it is
  // on again.
  EXPECT_THAT(events, ElementsAre("first", "mid", "last"));
}

TEST_F(RigTest, LooksAndSkinsDressOneSetOfMotions) {
  EXPECT_THAT(Pose("swing", "0_blade", 1), ElementsAre("0_blade 110 -15", "a/body 100 -20"));
  // The second look uses the same motion at twice the size, so the coordinates are exactly
  // doubled, with its own body picture.
  EXPECT_THAT(Pose("big_one_swing", "1_blade", 1), ElementsAre("1_blade 220 -30", "b/body 200 -40"));
  Rig& rig = Doll("big_one_swing", false);
  EXPECT_TRUE(rig.HasEvent("small_swing", "hit"));
  Seconds(1);
  EXPECT_THAT(events, ElementsAre("shot"));
}

TEST_F(RigTest, CopiesTurnAndStartLate) {
  // The three sparks are copies turned by 90 degrees from one to the next. Each starts later than
  // the one before and is therefore 10 units behind it: 24, 14, 4.
  EXPECT_THAT(Pose("burst", "0_blade", 0.6f),
              ElementsAre(testing::_, testing::_, "spark 24 0", "spark 0 14", "spark -4 0"));
}

TEST_F(RigTest, FadesFromTheLastPoseUnlessItWasSwitchedOffInBetween) {
  Rig& rig = Doll("idle", true);
  const float restX = rig.Box().x;
  for (const bool reused : {false, true}) {
    rig.Play("swing", false);
    Seconds(1);
    rig.SetActive(!reused);
    rig.SetActive(true);
    rig.Play("idle", true);
    Frames(3);
    // Three frames into the fade the box is still 50 away from its rest. After being switched off
    // and on there is no old pose to fade from, so it stands at rest at once.
    EXPECT_NEAR(rig.Box().x, restX + (reused ? 0 : 50), 1);
    Seconds(1);
    EXPECT_EQ(rig.Box().x, restX);
  }
}

TEST_F(RigTest, WhatIsMissingIsLoggedAndChangesNothing) {
  Rig& rig = Doll("idle", true);
  rig.Load("ghost");
  rig.Play("dance", true);
  rig.SetSkin("2_blade");
  EXPECT_EQ(rig.AnimationName(), "idle");
  rig.SetSkin("lost");
  EXPECT_FALSE(rig.Box().IsEmpty());
  rig.SetSkin("0_blade");
  // This animation is found, but its leg.rot track cannot be read. It therefore leaves nothing to
  // draw, unlike the unknown names above, which keep the old picture.
  rig.Play("typo", true);
  EXPECT_TRUE(rig.Box().IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ghost"), HasSubstr("dance"), HasSubstr("2_blade"), HasSubstr("lost"),
                                        HasSubstr("leg.rot")));
}

}  // namespace
}  // namespace ember
