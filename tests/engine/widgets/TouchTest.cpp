/*
 * Drives on-screen controls through simulated touch, wheel and key input and checks what they
 * report. The touch tests place controls on one canvas and feed the input object, and frames then
 * run to deliver what was fed. Clicks and presses are gathered as text in one string, so a single
 * comparison checks which callbacks ran and in what order. Screen y grows downwards here.
 */
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "support/EngineTest.h"

namespace ember {
namespace {

class TouchTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvas = world().Root().AddChild("canvas");
    cameras().Add({.layer = "UI", .pixelsPerUnit = 640, .usesCanvas = true}).MakeCanvas(*canvas);
  }

  template <class T>
  T& At(Vec2 centre, Vec2 size) {
    Object& object = canvas->AddChild("control");
    object.localPosition = Vec3(centre, 0);
    return object.Add<T>(size);
  }

  /// 200 high about (100, 100), over ten buttons of 100 that note their clicks.
  ScrollView& List() {
    ScrollView& list = At<ScrollView>({100, 100}, {200, 200});
    list.object().Add<Panel>(list.size);
    list.content = list.object().AddChild("content");
    list.content->AddChild("0", [this](Object& row) {
      row.Add<Sprite>("", Vec2(200, 100));
      // The row adds its own name, so "2" in the notes means that the third row was clicked.
      row.Add<Button>(Vec2(200, 100)).onClick = [this, &row] { notes += row.name; };
    });
    list.content->Add<Grid>(Vec2(200, 100)).Fill<Button>(10, [](Button&, int) {});
    list.ResetPosition();
    return list;
  }

  // The press gets a frame at the start point before the pointer moves. More frames make a slower
  // drag, and at least one is needed to arrive. Rest frames hold the pointer still before the
  // release, so that no speed is left for a fling.
  void Drag(Vec2 from, Vec2 to, int frames = 1, int restFrames = 0) {
    input().Press(from);
    Frames();
    for (int i = 1; i <= frames; ++i) {
      input().Move(Lerp(from, to, static_cast<float>(i) / frames));
      Frames();
    }
    Frames(restFrames);
    input().Release();
    Frames();
  }
  void Tap(Vec2 at) { Drag(at, at); }

  Ref<Object> canvas;
  std::string notes;
};

TEST_F(TouchTest, TheTopmostEnabledControlTakesTheTouch) {
  At<Button>({100, 100}, {80, 80}).onClick = [&] { notes += "button"; };
  Control& cover = At<Control>({100, 100}, {200, 200});
  Tap({100, 100});
  EXPECT_EQ(notes, "");
  cover.object().order = -1;
  // The button spans 60 to 140, so 139 is inside at rest but outside once the press has shrunk it.
  Tap({139, 100});
  EXPECT_EQ(notes, "button") << "also on the very edge, which the sunken button has left";
  cover.object().order = 1;
  cover.SetEnabled(false);
  Tap({100, 100});
  // Starts on the button but lets go at 300, outside it, and so adds no third click.
  Drag({100, 100}, {300, 100});
  EXPECT_EQ(notes, "buttonbutton");
}

TEST_F(TouchTest, EveryPressGetsItsReleaseButLeavingIsNoClick) {
  Button& button = At<Button>({100, 100}, {80, 80});
  button.onPress = [&](bool isDown) { notes += isDown ? "v" : "^"; };
  button.onClick = [&] { notes += "!"; };
  input().Press({100, 100});
  input().Release();
  // Press and release both came before a frame, yet neither may be lost.
  Frames(2);
  input().Press({100, 100});
  Frames();
  engine->Leave();
  engine->Return();
  input().Press({100, 100});
  Frames();
  // Like leaving the game above, switching the button off mid-press must send the release at once,
  // without a click. The real release that follows then adds nothing.
  button.SetActive(false);
  input().Release();
  Frames();
  EXPECT_EQ(notes, "v^!v^v^");
  EXPECT_EQ(button.object().localScale.x, 1);
}

TEST_F(TouchTest, ADragScrollsAListAndCancelsTheClickAndClippedRowsCannotBeTouched) {
  ScrollView& list = List();
  // At offset 0 the third row lies at 200 to 300, but the view ends at 200.
  Tap({100, 250});
  Drag({100, 150}, {100, 50}, 10, 30);
  Seconds(1);
  EXPECT_EQ(notes, "");
  EXPECT_NEAR(list.Offset(), 100, 0.01);
  // With the list scrolled by 100, y = 150 falls on 250 in the content, which is the third row.
  Tap({100, 150});
  EXPECT_EQ(notes, "2");
}

TEST_F(TouchTest, AFlingAndTheWheelStopAtTheListsEnds) {
  ScrollView& list = List();
  Drag({100, 190}, {100, 10}, 2);
  Seconds(3);
  EXPECT_EQ(list.Offset(), list.Range());
  // Ten rows of 100 less the 200 in view leave 800 to scroll.
  EXPECT_NEAR(list.Range(), 800, 5);
  input().Wheel({100, 100}, 50);
  Frames();
  EXPECT_EQ(list.Offset(), 0);
}

TEST_F(TouchTest, ASliderFollowsThePointerWhichStaysInsideThePicture) {
  Slider& slider = At<Slider>({200, 100}, {200, 60});
  slider.bar = slider.object().Add<ProgressBar>(slider.object().Add<Sprite>());
  slider.steps = 5;
  Drag({110, 100}, {240, 100});
  // The slider spans 100 to 300, so 240 is 0.7 of the way. Five steps allow 0, 0.25, 0.5, 0.75 and
  // 1, and 0.75 is the nearest.
  EXPECT_EQ(slider.Value(), 0.75f);
  Drag({200, 100}, {5000, -70});
  EXPECT_EQ(slider.Value(), 1);
  EXPECT_EQ(input().Pointer(), Vec2(720, 0));
}

TEST_F(TouchTest, AKeyTappedBetweenFramesIsHeldForOne) {
  input().SetKey(Key::Escape, true);
  input().SetKey(Key::Escape, false);
  Frames();
  EXPECT_TRUE(input().IsHeld(Key::Escape));
  Frames();
  EXPECT_FALSE(input().IsHeld(Key::Escape));
}

}  // namespace
}  // namespace ember
