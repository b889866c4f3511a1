/*
 * Moves a loot sprite by tweens on its local position. DropSoon and the coin's TweenGo draw a
 * random landing point and pass it to TweenGo_2, whose bounce ends in a rest and a switch-off of
 * the object itself. The movements that end in FadeAway switch off the parent instead.
 */
#include "battle/effects/ItemDrop.h"

#include <cmath>

#include "battle/effects/Bounce.h"
#include "core/lib/Lib.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Sprite.h"

namespace ember {
namespace {

constexpr Bounce kBounce{.share = {0.5f, 0.5f}};
constexpr Bounce kShortBounce{.share = {0.5f, 0.5f}, .lowestPeak = 0.3f, .shortestHop = 0.2f};
constexpr float kDropDelay = 2;
constexpr float kRestSeconds = 1.5f;
constexpr float kWidestPush = 0.3f;

float SidewaysPush() { return Lib::GetRanValue(-kWidestPush, kWidestPush); }

}  // namespace

Routine ItemDrop::DropSoon() {
  co_await Wait{kDropDelay};
  // A statement of its own fixes the order of the two draws, which C++ leaves open between
  // arguments.
  const float sideways = SidewaysPush();
  TweenGo_2(sideways, Lib::GetRanValue(0.5f, 1.5f), 0.7f);
}

void CoinDrop::TweenGo() {
  const float sideways = SidewaysPush();
  TweenGo_2(sideways, Lib::GetRanValue(1, 1.5f), 0.6f);
}

void ItemDrop::TweenGo_1() {
  FadeAway(1.3f, Ease::InQuad);
  const auto rise = [this, from = object().localPosition.y](float t) {
    // A quarter circle, quick at first and flat at the top: at t = 0.5 the sprite has made 0.87 of
    // its way to height 1.
    const float alongCircle = std::sqrt(t * (2 - t));
    object().localPosition.y = Lerp(from, 1.f, alongCircle);
  };
  // The namespace is needed, since plain Tween would name the member routine here.
  ember::Tween(object()).Run(rise, 1, Ease::Linear).Play();
}

void ItemDrop::TweenGo_2(float x, float y, float t) {
  kBounce.Play(object(), {x, y}, t, [this] { CallAfter(&ItemDrop::Hide, kRestSeconds); });
}

void ItemDrop::TweenGo_3() {
  const Vec3 to{Lib::GetRanValue(-0.8f, 2), Lib::GetRanValue(-1, 2), object().localPosition.z};
  const auto dart = [this, from = object().localPosition, to](float t) { object().localPosition = Lerp(from, to, t); };
  ember::Tween(object()).Run(dart, Lib::GetRanValue(0.1f, 1), Ease::OutBack).Play();
}

void ItemDrop::TweenGo_4(float x, float y, float t) {
  kShortBounce.Play(object(), {x, y}, t, [this] { FadeAway(0.5f, kDefaultEase); });
}

Routine ItemDrop::Tween(float endValX, float endValY, float t) {
  // The loop has no end of its own. Pushes of 1, 0.5, 0.25 and so on add up to less than twice the
  // first.
  for (Vec2 push{endValX, endValY};; push /= 2) {
    Hop(object(), Vec2(object().localPosition) + push, t / 2);
    co_await Wait{t};
  }
}

void ItemDrop::FadeAway(float seconds, Ease ease) {
  Sprite& sprite = object().Get<Sprite>();
  ember::Tween(object())
      .Run([&sprite, from = sprite.color](float t) { sprite.color = Lerp(from, kClear, t); }, seconds, ease)
      .OnComplete([this] { object().Parent()->SetActive(false); })
      .Play();
}

}  // namespace ember
