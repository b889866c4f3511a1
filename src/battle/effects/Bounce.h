#pragma once

#include "engine/base/Action.h"
#include "engine/scene/Object.h"

namespace ember {

/// How dropped loot hops to rest on its parent's ground line. Each hop aims for a share of the point that the hop
/// before reached, in half its time.
struct Bounce {
  Vec2 share;
  /// A hop lower than this is the last.
  float lowestPeak = 0.1f;
  /// A hop that takes no more than this is not sped up further.
  float shortestHop = 0;

  /// `onHop` runs as each hop, the first too, sets off.
  void Play(Object& loot, Vec2 push, float seconds, Action onRest, Action onHop = {}) const;
};

/// One hop: up to a local point, and down to the parent's ground line, `seconds` each way.
void Hop(Object& loot, Vec2 peak, float seconds, Action onLanding = {});

}  // namespace ember
