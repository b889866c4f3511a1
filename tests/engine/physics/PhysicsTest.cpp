/*
 * Steps the physics by hand and compares the contacts reported to a trigger, in order, with the
 * expected list. A Recorder sits on a trigger circle of radius 1 at the origin and writes down
 * what it hears in a step. Further tests query points and circles directly.
 */
#include "engine/physics/Physics.h"
#include "engine/time/Clock.h"
#include "support/EngineTest.h"

namespace ember {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Recorder : public Component, public ContactListener {
 public:
  std::vector<std::string> heard;
  Action onEnter;

 private:
  // Starting the list anew here limits it to one step, and "step" in front proves that components
  // run before contacts are reported.
  void OnFixedStep() override { heard = {"step"}; }
  void OnContactEnter(Collider& other) override {
    heard.push_back("enter " + other.object().name);
    RunIfSet(onEnter);
  }
  void OnContactStay(Collider& other) override { heard.push_back("stay " + other.object().name); }
  void OnContactExit(Collider& other) override { heard.push_back("exit " + other.object().name); }
};

class Contacts : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    recorder = Spawn<Collider>(Collider::Kind::Trigger, 1.f).object().Add<Recorder>();
  }
  template <class Extent>
  Collider& Body(std::string name, Vec2 at, Extent extent) {
    Collider& body = Spawn<Collider>(Collider::Kind::Body, extent);
    body.object().name = std::move(name);
    body.object().localPosition = {at, 0};
    return body;
  }
  std::vector<std::string> Step() {
    engine->Step(kFixedStep);
    return recorder->heard;
  }

  Ref<Recorder> recorder;
};

TEST_F(Contacts, FollowTheComponentsOfTheirStepWithTheNearestFirst) {
  // Circles touch while their distance is below the sum of the radii: 1.4 is within 1 + 0.5, and
  // 1.6 further down is not.
  Collider& far = Body("far", {1.4f, 0}, 0.5f);
  Collider& near = Body("near", {0, 0.5f}, 0.5f);
  Collider& brief = Body("brief", {-1, 0}, 0.5f);
  // A second trigger in the same place must stay unreported, since triggers do not meet each
  // other.
  Spawn<Collider>(Collider::Kind::Trigger, 1.f);
  EXPECT_THAT(Step(), ElementsAre("step", "enter near", "enter brief", "enter far"));
  far.object().localPosition.x = 1.6f;
  brief.object().Destroy();
  // A destroyed body still counts in the step after the call, and then goes without an exit
  // report; a disabled one does report its exit.
  EXPECT_THAT(Step(), ElementsAre("step", "exit far", "stay near", "stay brief"));
  near.SetEnabled(false);
  EXPECT_THAT(Step(), ElementsAre("step", "exit near"));
  EXPECT_THAT(Step(), ElementsAre("step"));
}

TEST_F(Contacts, ATriggerThatBlinksDropsItsReportsAndMeetsEveryoneAnew) {
  Body("a", {0, 0}, 0.1f);
  Body("b", {0.5f, 0}, 0.1f);
  // Switching off and on in the first report drops the pending one for "b" and forgets "a", so the
  // next step reports both as entering.
  recorder->onEnter = [&] {
    recorder->SetActive(false);
    recorder->SetActive(true);
  };
  EXPECT_THAT(Step(), ElementsAre("step", "enter a"));
  recorder->onEnter = nullptr;
  EXPECT_THAT(Step(), ElementsAre("step", "enter a", "enter b"));
}

TEST_F(Contacts, QueriesFollowShapeAndScale) {
  Collider& box = Body("box", {10, 0}, Vec2(2, 1));
  // The size of 2 by 1 is scaled to 4 by 2, whatever the sign of the scale, so the box ends at x =
  // 12 and y = 1.
  box.object().localScale = {-2, 2};
  EXPECT_THAT(physics().OverlapPoint({11.9f, 0.9f}), ElementsAre(&box));
  EXPECT_THAT(physics().OverlapPoint({11.9f, 1.1f}), IsEmpty());
  // The nearest corner is (12, 1), about 1.414 away from the centre, which lies between the two
  // radii.
  EXPECT_THAT(physics().OverlapCircle({13, 2}, 1.5f), ElementsAre(&box));
  EXPECT_THAT(physics().OverlapCircle({13, 2}, 1.3f), IsEmpty());
  box.SetActive(false);
  EXPECT_THAT(physics().OverlapPoint({10, 0}), IsEmpty());
}

}  // namespace

}  // namespace ember
