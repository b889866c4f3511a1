/*
 * Types a list of lines into the text box, one character at a time. SetUp starts the first line,
 * and ClickThis starts the next or, after the last, hides the box and hands control to the
 * tutorial through EndSeq_2. Taps are ignored while isReading is set.
 */
#include "mainscene/tutorial/TutoContents.h"

#include "core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "mainscene/tutorial/TutorialCon.h"

namespace ember {
namespace {

constexpr Wait kBeforeLine{0.01f}, kAfterCharacter{0.001f};
constexpr float kBlinkSeconds = 1;

}  // namespace

void TutoContents::SetUp(std::vector<std::string> con) {
  curScrip_ = std::move(con);
  index_ = 0;
  myObj->SetActive(true);
  StartBlinking();
  // Stops a line still being typed, which would otherwise write into the same label as the new
  // one.
  StopRoutines();
  StartRoutine(DisplayCont(curScrip_.at(index_)));
}

void TutoContents::ClickThis() {
  if (isReading) return;
  if (++index_ < curScrip_.size()) {
    StartRoutine(DisplayCont(curScrip_[index_]));
  } else {
    tweens().Kill(spr->object());
    myObj->SetActive(false);
    tutorial().EndSeq_2();
  }
  audio().EffSound("btn");
}

void TutoContents::StartBlinking() {
  const auto get = [sprite = spr] { return sprite->color.a; };
  const auto set = [sprite = spr](float alpha) { sprite->color.a = alpha; };
  set(0);
  tweens().Kill(spr->object());
  Tween(spr->object()).ValueTo(get, set, 1.f, kBlinkSeconds).ValueTo(get, set, 0.f, kBlinkSeconds).Loop().Play();
}

Routine TutoContents::DisplayCont(std::string line) {
  // Decoded first, so that no step cuts through a character's bytes: "é" can take two bytes but
  // one step.
  const std::u32string characters = DecodeUtf8(line);
  isReading = true;
  lb_Con->SetText("");
  co_await kBeforeLine;
  for (std::size_t count = 1; count <= characters.size(); ++count) {
    if (count > 1) co_await kNextFrame;
    lb_Con->SetText(EncodeUtf8(characters.substr(0, count)));
    co_await kAfterCharacter;
  }
  isReading = false;
}

}  // namespace ember
