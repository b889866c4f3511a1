/*
 * Builds the tutorial's canvas and links it to TutorialCon, which receives the pointer and the
 * text box. The pointer gets two callbacks: findTarget turns a name into a control anywhere under
 * the scene's root, and onPlace turns the hand to suit the target's box. The start prompt is
 * separate: it hangs in the HUD and goes to LevelManager.
 */
#include "scenes/main/tutorial/Tutorial.h"

#include "battle/LevelManager.h"
#include "mainscene/tutorial/TutoContents.h"
#include "mainscene/tutorial/TutorialCon.h"
#include "mainscene/tutorial/TutorialPointer.h"
#include "scenes/main/MainScene.h"
#include "scenes/main/tutorial/MergeHint.h"
#include "scenes/main/tutorial/Targets.h"
#include "ui/motion/Flourish.h"

namespace ember {

using namespace look;

namespace {

/// Over all that cannot be tapped just now.
constexpr Color kShade = kInk.WithAlpha(0.4f);

TutoContents& BuildTextBox(const Area& screen) {
  TutoContents& contents = screen.Add<TutoContents>();
  const Area talk = screen.Plate("talk", screen.Whole(), "white", kShade);
  // The plate spans the whole screen, so while it shows, a tap anywhere on it reaches ClickThis
  // and nothing behind it.
  talk.Hide().Cover(Do(contents, &TutoContents::ClickThis));
  contents.myObj = talk.object;

  const Area box = talk.Plate("box", talk.Centred(506, 696, 168), "panel_speech");
  box.Add<PopIn>();
  const Area frame = box.Plate("frame", {16, 16, 136, 136}, "legend");
  frame.Image("smith", frame.Inset(10), "smith_portrait");
  contents.lb_Con = box.Text("line", {168, 28, 510, 112}, kBody.Sized(26).In(kInk).Left().Top().Wrapped());
  contents.spr = box.Image("more", {642, 120, 36, 36}, "icon_down");
  return contents;
}

TutorialPointer& BuildPointer(const Area& screen, Object& root) {
  // An empty box at the screen's top left. With no size its middle is its corner, so what hangs in
  // it is placed in screen pixels.
  const Area corner = screen.Child("pointer", {}).Hide();
  TutorialPointer& pointer = corner.Add<TutorialPointer>();
  for (Ref<Control>& cover : pointer.covers) cover = corner.Plate("cover", {}, "white", kShade).Cover();

  const Area mark = corner.Child("mark", {});
  mark.Plate("ring", Rect::Around({0, 0}, {128, 128}), "tutorial_ring").Add<Pulse>(0.1f, 0.9f);
  const Area wrist = mark.Child("wrist", {});
  wrist.Add<Pulse>(0.12f, 0.9f);
  // Hangs 26 from the wrist, so that turning the wrist swings the hand round the mark.
  wrist.Point("hand", {0, 26}).Add<Sprite>("tutorial_hand");

  pointer.circleObj = mark.object;
  pointer.findTarget = [&root](std::string_view target) { return FindTutorialTarget(root, target); };
  // The hand comes from the side on which there is room for it.
  pointer.onPlace = [&wrist = wrist.object](Rect box) {
    // A target that ends within 120 of the screen's bottom turns the wrist by 150, which brings
    // the hand above it, any other by 30; the sign follows the half of the screen. Low on the left
    // gives -150, high on the right 30.
    const bool isLow = box.Bottom() > kScreen.h - 120, isRight = box.Centre().x > kScreen.w / 2;
    wrist.localRotation = (isLow ? 150.f : 30.f) * (isRight ? 1 : -1);
  };
  return pointer;
}

Object& BuildStartPrompt(const Area& hud) {
  const Area prompt = hud.Plate("startPrompt", hud.Centred(350, 500, 68), "panel_pill").Hide();
  prompt.Add<Pulse>(0.02f, 1.6f);
  prompt.Image("icon", {16, 8, 52, 52}, "icon_anvil");
  prompt.Text("text", {76, 10, 404, 46}, kHeading, UiText("startprompt"));
  return prompt.object;
}

}  // namespace

void BuildTutorial(MainScene& scene) {
  const Area screen = Canvas(scene.root, "tutorial", order::kTutorial);
  TutorialCon& driver = scene.Manager<TutorialCon>();
  driver.pointer = BuildPointer(screen, scene.root);
  // The hint sits on the screen and not on the hand, because it switches the hand off itself and
  // has to go on running to switch it on again.
  screen.Add<MergeHint>(screen.Point("dragHand", {0, 0}).Add<Sprite>("tutorial_hand"));
  driver.tutoCont = BuildTextBox(screen);
  scene.Manager<LevelManager>().startObj = BuildStartPrompt(scene.hud);
}

}  // namespace ember
