#pragma once

#include <vector>

#include "engine/base/Action.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace ember {

/// A sequence of timed changes: `Tween(label).ScaleTo(1, 0.3f, Ease::OutBounce).OnComplete(done).Play()`.
/// Each step starts from the value that it finds. A tween goes on while its target is switched off, and ends without
/// completing when the target is destroyed. Play two tweens for changes at the same time.
class Tween {
 public:
  /// Gets a step's eased progress, from 0 to 1.
  using Apply = std::function<void(float)>;

  explicit Tween(Object& target) : target_(target) {}

  Tween& ScaleTo(float scale, float seconds, Ease ease = kDefaultEase);
  /// To a world position.
  Tween& MoveTo(Vec3 position, float seconds, Ease ease = kDefaultEase);
  /// To a world height; x is left to others.
  Tween& MoveYTo(float y, float seconds, Ease ease = kDefaultEase);
  Tween& RotateBy(float degrees, float seconds, Ease ease = kDefaultEase);
  /// Swells by `amount`, then shakes back to the scale that it found, `vibrato` swings a second. With `elasticity` 1
  /// it swings as far below that scale as above; with 0 never below.
  Tween& PunchScale(float amount, float seconds, int vibrato, float elasticity);
  /// A float, vector or Color, through a getter and a setter.
  template <class Get, class Set, class T>
  Tween& ValueTo(Get get, Set set, T to, float seconds, Ease ease = kDefaultEase) {
    return Step(seconds, ease, [=]() -> Apply { return [=, from = T(get())](float t) { set(Lerp(from, to, t)); }; });
  }
  /// Any change over time.
  Tween& Run(Apply apply, float seconds, Ease ease = kDefaultEase);
  Tween& Delay(float seconds);
  /// A step of no length; as the first one it is the start callback.
  Tween& Call(Action action);

  /// Repeats for ever from the values that the first pass found, and never completes.
  Tween& Loop();
  Tween& IgnoreTimeScale();
  /// An ease over the whole sequence.
  Tween& EaseAll(Ease ease);
  Tween& OnComplete(Action action);
  /// Hands the tween to the engine; its first step begins with the engine's next round of tweens.
  void Play();

 private:
  friend class Tweens;

  struct Change {
    float seconds;
    Ease ease;
    std::function<Apply()> begin;
    Apply apply;
  };

  Tween& Step(float seconds, Ease ease, std::function<Apply()> begin);
  void Advance(float seconds);
  void Seek(float time);

  Ref<Object> target_;
  std::vector<Change> changes_;
  Action onComplete_;
  Ease overallEase_ = Ease::Linear;
  float duration_ = 0;
  double elapsed_ = 0;
  std::size_t current_ = 0;
  bool loops_ = false;
  bool ignoresTimeScale_ = false;
  bool paused_ = false;
};

/// The tweens that are playing.
class Tweens {
 public:
  /// Ends a target's tweens without completing them.
  void Kill(const Object& target);
  void KillAll();
  void SetAllPaused(bool paused);
  int Count() const { return static_cast<int>(playing_.size()); }

  void Step();

 private:
  friend class Tween;

  std::vector<std::unique_ptr<Tween>> playing_;
};

Tweens& tweens();

}  // namespace ember
