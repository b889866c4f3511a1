/*
 * Fills a floating text or icon and sends it up; the callback given to the motion switches the
 * object off, which is what makes it free for its pool again.
 */
#include "ui/pool/Floaters.h"

#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/TweenCon.h"

namespace ember {
namespace {

void RiseAndVanish(Object& floater) {
  // The callback holds a plain reference, so the object must outlive it.
  TweenCon::TweenUp(floater, [&floater] { floater.SetActive(false); });
}

}  // namespace

void InfoUI::SetUp(const std::string& str) {
  lb->SetText(str);
  RiseAndVanish(object());
}

void InfoSpr::SetUp(const std::string& str) {
  constexpr float kPunch = 2;
  constexpr float kPunchSeconds = 0.7f;
  constexpr int kVibrato = 10;
  spr->SetSprite(str);
  Tween(object()).PunchScale(kPunch, kPunchSeconds, kVibrato, 1).Play();
  RiseAndVanish(object());
}

}  // namespace ember
