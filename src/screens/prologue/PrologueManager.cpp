/*
 * Types the story letter by letter through five pictures. Display types one line and hands over to
 * UpdateCounter, which starts the next line after a pause or, at the last, shows the Next button.
 * Skip and Next stop the running routines first; otherwise a line still being typed would
 * overwrite the new text.
 */
#include "screens/prologue/PrologueManager.h"

#include "core/Core.h"
#include "core/lib/SceneTools.h"
#include "engine/rig/Rig.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/TweenCon.h"

namespace ember {
namespace {

constexpr int kPictures = 5;
constexpr Wait kLetterPause{0.01f};
constexpr Wait kLinePause{0.2f};
constexpr Wait kStillness{0.5f};
constexpr Wait kIntoTheFade{0.3f};

}  // namespace

void PrologueManager::OnFirstFrame() {
  StartRoutine(Display());
  ShowButtons(false, false);
  audio().PlayBgm("prologue");
}

Node PrologueManager::Lines() const { return lang()["prologue"][std::to_string(curCounter)]; }

std::string PrologueManager::FinishedText(int count) const {
  std::string text;
  for (int i = 0; i < count; ++i) text += "\n" + Lines()[i].Text();
  return text;
}

void PrologueManager::ShowButtons(bool skip, bool next) const {
  skipObj->SetActive(skip);
  nextObj->SetActive(next);
}

Routine PrologueManager::Display() {
  // The picture starts over with each line, so that every line comes with its motion.
  sk->Play("prologue_" + std::to_string(curCounter), true);
  // With lines A and B finished, the text kept above the third line is "\nA\nB\n".
  const std::string finished = curLine > 0 ? FinishedText(curLine) + "\n" : "";
  // Cut by code points and not by bytes, so that a partly typed line never ends inside a
  // multi-byte character.
  const std::u32string letters = DecodeUtf8(Lines()[curLine].Text());
  for (std::size_t shown = 1; shown <= letters.size(); ++shown) {
    if (shown > 1) co_await kNextFrame;
    lb_Story->SetText(finished + EncodeUtf8(letters.substr(0, shown)));
    co_await kLetterPause;
    skipObj->SetActive(true);
  }
  UpdateCounter(Lines().Count());
}

void PrologueManager::UpdateCounter(int len) {
  if (curLine >= len - 1) return ShowButtons(false, true);
  ++curLine;
  StartRoutine(LinetWaiting());
}

Routine PrologueManager::LinetWaiting() {
  co_await kLinePause;
  co_await Display();
}

// Leaves curLine where the typing stopped; Next sets it back to 0 for the following picture.
void PrologueManager::Skip() {
  audio().EffSound("btn");
  StopRoutines();
  lb_Story->SetText(FinishedText(Lines().Count()));
  ShowButtons(false, true);
}

void PrologueManager::Next() {
  audio().EffSound("btn");
  StopRoutines();
  ShowButtons(false, false);
  curLine = 0;
  // Pictures count from 0 too: leaving picture 3 gives 4 and goes on, leaving picture 4 gives 5
  // and loads the main scene.
  if (++curCounter < kPictures) {
    StartRoutine(NextWaiting());
  } else {
    StartRoutine(Lib::Load("mainSc"));
    player().baseData.isPrologue = false;
  }
}

Routine PrologueManager::NextWaiting() {
  co_await kStillness;
  OpenTrasition({});
  // A fixed wait, not the end of the transition, decides when the new picture starts.
  co_await kIntoTheFade;
  co_await Display();
}

void PrologueManager::OpenTrasition(Action action) {
  backSpr->SetActive(true);
  TweenCon::TransitionTween(*backSpr, [this, action = std::move(action)] {
    backSpr->SetActive(false);
    RunIfSet(action);
  });
}

}  // namespace ember
