/*
 * Plays a triggered clip and checks the progress handed to its pose function, from the trigger to
 * past the end.
 */
#include "engine/anim/Animator.h"
#include "support/EngineTest.h"

namespace ember {

namespace {

using Animators = EngineTest;

TEST_F(Animators, ATriggerPlaysItsClipOnceToItsLastPose) {
  const auto slide = [](Object& object, float progress) { object.localPosition.x = progress; };
  Animator& animator = Spawn<Animator>(std::vector<Animator::Clip>{{"Rest", "rest", 9}, {"Slide", "go", 2, slide}});
  animator.SetTrigger("go");
  // An unknown trigger must not disturb the one already set. Half a second of a two-second clip is
  // a progress of 0.25.
  animator.SetTrigger("unknown");
  Seconds(0.5);
  EXPECT_EQ(animator.Playing(), animator.FindClip("Slide"));
  EXPECT_NEAR(animator.object().localPosition.x, 0.25f, 1e-3);
  Seconds(2);
  EXPECT_EQ(animator.Playing(), nullptr);
  EXPECT_EQ(animator.object().localPosition.x, 1);
}

}  // namespace

}  // namespace ember
