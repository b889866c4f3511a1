/*
 * Checks what runs over time: fixed steps, delayed calls, timers, routines, watchers and tweens.
 * The Counter component notes its calls as letters, so one string shows both how often and in
 * which order they came. Seconds advances in ordinary frames, whereas a direct Step makes one long
 * frame in which several things fall due together.
 */
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace ember {
namespace {

class Counter : public Component {
 public:
  int a = 0, b = 0, fixedSteps = 0;
  std::string order;

  void A() { ++a, order += 'a'; }
  void B() { ++b, order += 'b'; }
  void Again() { ++a, CallAfter(&Counter::Again, 0); }

  Routine Count(int times) {
    for (int i = 0; i < times; ++i) {
      A();
      co_await Wait{0.5f};
    }
  }
  Routine CountThenFail() {
    // The second letter comes after 0.5 seconds, but the routine inside ends only after its last
    // wait, so B follows at 1.
    co_await Count(2);
    B();
    throw Error("failed");
  }
  Routine Vanish() {
    // Ends this very routine while it is running; it still goes on to its next wait, and B is not
    // reached.
    SetActive(false);
    A();
    co_await kNextFrame;
    B();
  }

 private:
  void OnFixedStep() override { ++fixedSteps; }
};

using TimeTest = EngineTest;

TEST_F(TimeTest, FixedStepsKeepPaceAndALongFrameCountsAThirdOfASecond) {
  const Counter& counter = Spawn<Counter>();
  Seconds(10);
  EXPECT_EQ(counter.fixedSteps, 500);
  engine->Step(60);
  // A frame of 60 seconds counts as a third of a second, which holds 16 whole steps of 0.02.
  EXPECT_EQ(counter.fixedSteps, 516);
}

TEST_F(TimeTest, DelayedCallsAddUpRunInTimeOrderAndGoOnWhileSwitchedOff) {
  Counter& counter = Spawn<Counter>();
  counter.CallAfter(&Counter::A, 0.3f);
  counter.CallAfter(&Counter::B, 0.2f);
  counter.CallAfter(&Counter::A, 0.1f);
  counter.SetActive(false);
  // The three calls fall due within one frame and must run by due time, not in the order they were
  // asked for. Both calls of A stay: the second does not replace the first.
  engine->Step(0.33);
  EXPECT_EQ(counter.order, "aba");

  counter.CallEvery(&Counter::A, 1, 1);
  counter.CallAfter(&Counter::B, 1);
  // Takes back the pending B, so the three seconds add just the three repeated calls of A.
  counter.CancelCall(&Counter::B);
  Seconds(3);
  EXPECT_EQ(counter.order, "abaaaa");
  counter.object().Destroy();
  Frames();
  EXPECT_EQ(engine->Count().timers, 0);
}

TEST_F(TimeTest, ACallThatAsksForItselfAtOnceWaitsForTheNextFrame) {
  Counter& counter = Spawn<Counter>();
  counter.CallAfter(&Counter::Again, 0);
  Frames(3);
  // With a delay of 0, running the new call in the same frame would never end.
  EXPECT_EQ(counter.a, 3);
}

TEST_F(TimeTest, ATimerIsReplacedPausedAndKeptApartFromOtherObjects) {
  Counter &counter = Spawn<Counter>(), &other = Spawn<Counter>();
  other.SetTimer(&Counter::A, 1, true);
  counter.SetTimer(&Counter::A, 1);
  Seconds(0.5);
  // Setting the timer again starts it over with 2 seconds, instead of adding a second one.
  counter.SetTimer(&Counter::A, 2);
  // A timer of 0 seconds does not fire, as the single "a" at the end shows.
  counter.SetTimer(&Counter::B, 0);
  Seconds(0.5);
  counter.PauseTimer(&Counter::A, true);
  Seconds(5);
  // Half a second of the 2 has passed; the five paused seconds do not count.
  EXPECT_NEAR(counter.TimerRemaining(&Counter::A), 1.5, 1e-4);
  counter.PauseTimer(&Counter::A, false);
  Seconds(1.5);
  EXPECT_EQ(counter.order, "a");
  EXPECT_FALSE(counter.IsTimerActive(&Counter::A));
  // The other object's timer runs through the whole 7.5 seconds and fires 7 times, untouched by
  // the replacing and pausing.
  EXPECT_EQ(other.a, 7);
}

TEST_F(TimeTest, ARoutineStartsAtOnceAwaitsAnotherAndLogsItsError) {
  Counter& counter = Spawn<Counter>();
  counter.StartRoutine(counter.CountThenFail());
  EXPECT_EQ(counter.order, "a");
  Seconds(0.9);
  EXPECT_EQ(counter.order, "aa");
  Seconds(0.1);
  EXPECT_EQ(counter.order, "aab");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("failed"));
  EXPECT_EQ(engine->Count().routines, 0);
}

TEST_F(TimeTest, SwitchingOffEndsRoutinesForGoodEvenFromInside) {
  Counter& counter = Spawn<Counter>();
  counter.StartRoutine(counter.Count(10));
  counter.StartRoutine(counter.Vanish());
  counter.SetActive(true);
  Seconds(2);
  // One "a" comes from each routine before its first wait. Switching on again does not revive
  // them.
  EXPECT_EQ(counter.order, "aa");
}

TEST_F(TimeTest, AWatcherReportsTheFirstValueAndEachFramesChange) {
  Counter& counter = Spawn<Counter>();
  std::vector<int> seen;
  counter.Watch([&] { return counter.a; }, [&](int value) { seen.push_back(value); });
  Frames(2);
  counter.A();
  counter.A();
  Frames(2);
  // Values are compared once a frame, so the 1 between the two calls goes unseen.
  EXPECT_THAT(seen, testing::ElementsAre(0, 2));
}

TEST_F(TimeTest, ATweenRunsItsStepsInTurnAndCompletesOnceAlsoInOneLongFrame) {
  // The whole tween takes 0.3 seconds, so a frame of 0.33 has to run each step, land on the exact
  // end values and complete once.
  for (const double frame : {kFrame, 0.33}) {
    Counter& counter = Spawn<Counter>();
    Object& object = counter.object();
    Tween(object)
        .Call([&] { counter.A(), object.SetScale(2); })
        .ScaleTo(1, 0.1f, Ease::OutBounce)
        .MoveTo({4, 0, 0}, 0.2f, Ease::InSine)
        .OnComplete([&] { counter.B(); })
        .Play();
    for (int i = 0; i < 30; ++i) engine->Step(frame);
    EXPECT_EQ(counter.order, "ab");
    EXPECT_EQ(object.localScale.x, 1);
    EXPECT_EQ(object.localPosition.x, 4);
  }
}

TEST_F(TimeTest, TweensLoopFollowTheTimeScaleAndEndWithTheirTarget) {
  Object &scaled = Spawn<Counter>().object(), &unscaled = Spawn<Counter>().object();
  Counter& counter = Spawn<Counter>();
  frameClock().timeScale = 2;
  Tween(scaled).RotateBy(360, 1, Ease::Linear).Loop().Play();
  Tween(unscaled).RotateBy(360, 1, Ease::Linear).IgnoreTimeScale().OnComplete([&] { counter.A(); }).Play();
  Seconds(0.75);
  // 0.75 seconds at double time are one and a half turns, which reads as 180 degrees; the other
  // ignores the scale and stands at 270.
  EXPECT_NEAR(scaled.localRotation, 180, 0.1);
  EXPECT_NEAR(unscaled.localRotation, 270, 0.1);
  tweens().Kill(scaled);
  unscaled.Destroy();
  Seconds(1);
  // Destroying the target drops the tween without calling its completion, though its full second
  // has passed by now.
  EXPECT_EQ(counter.a, 0);
  EXPECT_EQ(tweens().Count(), 0);
}

}  // namespace
}  // namespace ember
