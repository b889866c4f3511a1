/*
 * Builds the prologue: a clipped picture above, the story text below it and two buttons, all
 * handed to PrologueManager, which drives them.
 */
#include "scenes/start/StartScenes.h"
#include "scenes/theme/Layers.h"
#include "scenes/theme/Theme.h"
#include "scenes/windows/SharedWindows.h"
#include "screens/prologue/PrologueManager.h"

namespace ember {

using namespace look;

void BuildPrologueScene(Object& root) {
  const Area screen = Canvas(root, "prologue");
  screen.Back("white", kInk);
  PrologueManager& prologue = screen.Add<PrologueManager>();
  prologue.sk = screen.Child("stage", {0, 0, 720, 900}).Clip().Figure("picture", {360, 450}, "prologue");
  // The shade runs from 780 to 902, just past the stage's lower edge at 900.
  screen.Image("shade", {0, 780, 720, 122}, "shade", kInk).stretches = true;
  prologue.lb_Story = screen.Text("story", {36, 880, 648, 270}, kBody.Sized(29).Wrapped());
  prologue.lb_Story->style.lineHeight = 1.5f;

  // Skip and next share one box, and the manager holds both objects so that it can swap them.
  const Rect button = screen.Centred(1166, 260, 76);
  prologue.skipObj =
      TextButton(screen, "skip", button, kPlainButton, UiText("skip"), Do(prologue, &PrologueManager::Skip))
          .area.object;
  prologue.nextObj =
      TextButton(screen, "next", button, kMainButton, UiText("next"), Do(prologue, &PrologueManager::Next)).area.object;
  // Spans the whole screen, and starts both clear and switched off.
  prologue.backSpr = screen.Image("fade", screen.Whole(), "white", kClear);
  prologue.backSpr->SetActive(false);
  BuildPopUpsAndToast(root);
}

}  // namespace ember
