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
  sk->Play("prologue_" + std::to_string(curCounter), true);
  for (int line = 0; line < Lines().Count(); ++line) {
    if (line > 0) co_await kLinePause;
    const std::string finished = line > 0 ? FinishedText(line) + "\n" : "";
    const std::u32string letters = DecodeUtf8(Lines()[line].Text());
    for (std::size_t shown = 1; shown <= letters.size(); ++shown) {
      if (shown > 1) co_await kNextFrame;
      lb_Story->SetText(finished + EncodeUtf8(letters.substr(0, shown)));
      co_await kLetterPause;
      skipObj->SetActive(true);
    }
  }
  ShowButtons(false, true);
}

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
