/*
 * Chains hops through their landing callbacks: each landing either starts a lower, quicker hop or
 * calls onRest. The object must outlive the chain or have its tweens killed, since the callbacks
 * hold it by reference.
 */
#include "battle/effects/Bounce.h"

#include "engine/tween/Tween.h"

namespace ember {

void Hop(Object& loot, Vec2 peak, float seconds, Action onLanding) {
  const Vec2 start = loot.localPosition;
  const auto rise = [&loot, start, peak](float t) {
    loot.localPosition.x = Lerp(start.x, peak.x, t);
    loot.localPosition.y = Lerp(start.y, peak.y, Eased(Ease::OutQuad, t));
  };
  const auto fall = [&loot, peak](float t) { loot.localPosition.y = Lerp(peak.y, 0.f, t); };
  Tween(loot).Run(rise, seconds, Ease::Linear).Run(fall, seconds, Ease::InQuad).OnComplete(std::move(onLanding)).Play();
}

void Bounce::Play(Object& loot, Vec2 push, float seconds, Action onRest, Action onHop) const {
  RunIfSet(onHop);
  // From the ground, a push of height 1 and a share of 0.6 give peaks of 0.6, 0.36, 0.216, 0.13
  // and 0.08, the last being under 0.1.
  const Vec2 peak = Vec2(loot.localPosition) + push * share;
  const float hop = seconds > shortestHop ? seconds / 2 : seconds;
  Hop(loot, peak, hop, [bounce = *this, &loot, peak, hop, onRest = std::move(onRest), onHop = std::move(onHop)] {
    peak.y >= bounce.lowestPeak ? bounce.Play(loot, peak, hop, onRest, onHop) : onRest();
  });
}

}  // namespace ember
