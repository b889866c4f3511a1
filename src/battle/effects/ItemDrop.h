#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace ember {

/// A sprite of loot that moves about its parent's origin. Left alone, it bounces after two seconds and goes.
class ItemDrop : public Component {
 public:
  virtual void TweenGo() {}

  /// Rises and fades, then switches its parent off.
  void TweenGo_1();
  /// Bounces to rest, then switches itself off.
  void TweenGo_2(float x, float y, float t);
  /// Darts to a random point.
  void TweenGo_3();
  /// Bounces a few times and fades, then switches its parent off.
  void TweenGo_4(float x, float y, float t);
  /// Hops every `t` seconds, half as far each time.
  Routine Tween(float endValX, float endValY, float t);

 private:
  void OnFirstFrame() override { StartRoutine(DropSoon()); }
  Routine DropSoon();
  void FadeAway(float seconds, Ease ease);
  void Hide() { SetActive(false); }
};

/// A coin, which bounces only when told to.
class CoinDrop : public ItemDrop {
 public:
  void TweenGo() override;

 private:
  void OnFirstFrame() override {}
};

}  // namespace ember
