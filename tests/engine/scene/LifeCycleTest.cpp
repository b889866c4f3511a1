/*
 * Checks the order in which components get their hooks, and what happens to them when objects are
 * switched, destroyed, copied or moved between scenes. Witness components write the hooks they
 * receive into one shared diary, which the tests compare as a list. Actions attached to a hook let
 * a test interfere in the middle of a callback. The rest covers event delivery, leaving and
 * quitting, and what a new engine starts with.
 */
#include "engine/base/Chance.h"
#include "engine/base/PerEngine.h"
#include "engine/draw/Camera.h"
#include "engine/scene/EventBus.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace ember {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

/// Writes each of its hooks into a diary, and may do something more in one of them.
class Witness : public Component {
 public:
  explicit Witness(Diary& diary) : diary_(diary) {}

  // Keyed by the hook's name, or by the payload for Hear.
  std::map<std::string, Action> also;

  void Hear(Object*, const std::string& payload) { Note(payload); }
  void Ring() { Note("ring"); }

 private:
  void Note(const std::string& hook) {
    // Written before the action runs, so the entry is there even when the action throws.
    diary_.push_back(object().name + " " + hook);
    RunIfSet(also[hook]);
  }
  void OnCreate() override { Note("create"); }
  void OnSwitchOn() override { Note("on"); }
  void OnSwitchOff() override { Note("off"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override { Note("frame"); }
  void OnDestroy() override { Note("destroy"); }
  void OnFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
  void OnPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
  void OnQuit() override { Note("quit"); }

  Diary& diary_;
};

class LifeCycleTest : public EngineTest {
 protected:
  Witness& Add(Object& parent, const std::string& name) { return parent.AddChild(name).Add<Witness>(diary); }
  Witness& Add(const std::string& name) { return Add(world().Root(), name); }
  // Hands over the entries so far and leaves the diary empty, so that the next check sees only
  // what came after.
  Diary Take() { return std::exchange(diary, {}); }

  Diary diary;
};

TEST_F(LifeCycleTest, ASceneIsCreatedWholeBeforeAnyFirstFrameAndAHiddenWindowWhenShown) {
  Ref<Witness> window;
  scenes().Register("scene", [&](Object& root) {
    Add(root, "a");
    window = Add(root, "window");
    window->SetActive(false);
    Add(root, "b");
    // Hooks wait until the whole scene is built, so a component can find its neighbours in
    // OnCreate whatever the order of building.
    EXPECT_THAT(diary, testing::IsEmpty());
  });
  scenes().Open("scene");
  Frames();
  EXPECT_THAT(Take(), ElementsAre("a create", "a on", "b create", "b on", "a first", "b first", "a frame", "b frame"));
  window->SetActive(true);
  // The hidden window was not even created until now; both hooks run within SetActive, without a
  // frame.
  EXPECT_THAT(Take(), ElementsAre("window create", "window on"));
}

TEST_F(LifeCycleTest, AParentsSwitchReachesItsChildrenAndTheyStepOnceAFrameAfterwards) {
  Object& parent = world().Root().AddChild("parent");
  Add(parent, "child");
  Frames();
  Take();
  parent.SetActive(false);
  Frames();
  for (const bool on : {true, false, true}) parent.SetActive(on);
  Frames();
  // Each switch is passed on at once, but three in a row must not enter the child for several
  // frame calls. Its first-frame hook does not come again either.
  EXPECT_THAT(Take(), ElementsAre("child off", "child on", "child off", "child on", "child frame"));
}

TEST_F(LifeCycleTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesEveryHandle) {
  const Ref<Witness> witness = Add("a");
  const Ref<Object> object = witness->object();
  witness->also["frame"] = [&] {
    // A second Destroy in the same frame must not lead to a second "destroy". The handle stays
    // valid until the frame ends, so the rest of the callback may still use it.
    object->Destroy();
    object->Destroy();
    EXPECT_TRUE(witness);
  };
  Take();
  Frames(2);
  EXPECT_THAT(Take(), ElementsAre("a first", "a frame", "a off", "a destroy"));
  EXPECT_FALSE(witness || object);
  // Using an emptied handle throws instead of reaching into freed memory.
  EXPECT_THROW(witness->object(), Error);
}

TEST_F(LifeCycleTest, ACallThatIsSetWhileItsOwnerIsBeingDestroyedNeverComes) {
  Witness& parent = Add("parent");
  // The parent is already being destroyed when its child's hook runs, so a timer accepted now
  // would outlive its owner.
  Add(parent.object(), "child").also["destroy"] = [&] { parent.CallAfter(&Witness::Ring, 0); };
  parent.object().Destroy();
  Frames(3);
  EXPECT_EQ(diary.back(), "child destroy");
  EXPECT_EQ(engine->Count().timers, 0);
}

TEST_F(LifeCycleTest, AnErrorEndsOnlyItsOwnCallback) {
  Add("a").also["frame"] = [] { throw Error("broken"); };
  Add("b");
  Frames();
  // "b" still gets its frame after the error in "a", which is only logged.
  EXPECT_EQ(diary.back(), "b frame");
  EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(LifeCycleTest, ALoadWaitsToBeLetInAndSparesWhatIsKeptAlive) {
  Ref<Witness> kept, lost;
  scenes().Register("one", [&](Object& root) { kept = Add(root, "kept"), lost = Add(root, "lost"); });
  scenes().Register("two", [&](Object& root) { Add(root, "new"); });
  scenes().Open("one");
  scenes().KeepAlive(kept->object());
  const auto load = scenes().LoadAsync("two");
  load->allowActivation = false;
  // The load gets ready in these frames but may not switch scenes before it is allowed to.
  Frames(5);
  EXPECT_EQ(scenes().ActiveName(), "one");
  EXPECT_EQ(load->progress, SceneLoad::kReady);
  load->allowActivation = true;
  Frames();
  EXPECT_EQ(scenes().ActiveName(), "two");
  EXPECT_TRUE(kept && !lost);
  // The new scene is created and gets its first-frame hook within the frame that switches to it.
  EXPECT_EQ(diary.back(), "new first") << "set up before it is first drawn";
}

TEST_F(LifeCycleTest, NothingRunsWhileAwayAndAQuitPausesFirstAsClosing) {
  Witness& a = Add("a");
  // Tells the two pauses apart: on a quit, isClosing must already be set when the pause arrives,
  // so that a handler can act on it.
  a.also["pause"] = [&] { diary.push_back(host().isClosing ? "closing" : "staying"); };
  Take();
  engine->Leave();
  Frames();
  engine->Return();
  engine->Quit();
  // Coming back mirrors leaving: blur then pause, resume then focus. The frame in between adds
  // nothing.
  EXPECT_THAT(Take(), ElementsAre("a blur", "a pause", "staying", "a resume", "a focus", "a blur", "a pause", "closing",
                                  "a quit"));
}

TEST_F(LifeCycleTest, ADeliveryReachesThoseWhoListenedWhenItBeganAndStillDo) {
  Witness &first = Add("first"), &leaver = Add("leaver"), &last = Add("last"), &joiner = Add("joiner");
  // "first" listens twice but must hear each event once.
  for (Witness* witness : {&first, &first, &leaver, &last}) witness->Listen("news", &Witness::Hear);
  // Changes the list in the middle of a delivery: the leaver is passed over at once, the joiner
  // has to wait for the next event, and the error does not keep "last" from hearing this one.
  first.also["one"] = [&] {
    leaver.Unlisten("news", &Witness::Hear);
    joiner.Listen("news", &Witness::Hear);
    throw Error("deaf");
  };
  Take();
  first.Raise("news", "one");
  first.Raise("news", "two");
  EXPECT_THAT(Take(), ElementsAre("first one", "last one", "first two", "last two", "joiner two"));
  EXPECT_THAT(TakeErrors(), ElementsAre("deaf"));
  // First, last and joiner remain; the double registration counts once.
  EXPECT_EQ(events().ListenerCount(), 3);
}

TEST_F(LifeCycleTest, ACopyIsAFreshBuildAndAMoveKeepsTheWorldPosition) {
  Object& canvas = world().Root().AddChild("canvas");
  Camera{.layer = "UI", .centre = {7.7f, 0}, .pixelsPerUnit = 640}.MakeCanvas(canvas);
  Object& original = world().Root().AddChild("row", [](Object& row) { row.AddChild("label"); });
  original.Child(0).name = "changed";
  Object& copy = original.CopyTo(world().Root());
  // The copy comes from running the build function again, so the later renaming of the original's
  // child does not carry over.
  EXPECT_EQ(copy.Child(0).name, "label");

  copy.SetPosition({7.7f, -0.5f, 0});
  copy.SetParent(canvas);
  // The canvas measures in pixels from its top left corner, with y downwards. The camera's centre
  // is at x = 360, and half a unit below it is 640 + 0.5 * 640 = 960.
  EXPECT_NEAR(copy.localPosition.x, 360, 0.01);
  EXPECT_NEAR(copy.localPosition.y, 960, 0.01);
  // The copy is now a child of the canvas, so this would close a circle.
  EXPECT_THROW(canvas.SetParent(copy), Error);
}

TEST_F(LifeCycleTest, ANewEngineStartsWithFreshStaticsAndTheSameChances) {
  PerEngine<int>() = 7;
  const int draw = chance().Int(0, 1'000'000);
  RestartEngine();
  // Per-engine values go back to their default, and the random numbers start from the same seed,
  // which keeps tests repeatable.
  EXPECT_EQ(PerEngine<int>(), 0);
  EXPECT_EQ(chance().Int(0, 1'000'000), draw);
}

}  // namespace
}  // namespace ember
