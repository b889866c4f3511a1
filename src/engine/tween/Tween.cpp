/*
 * Builds a tween as a list of timed changes and plays it by position. The timed methods all go
 * through Step, and Play moves the tween into the shared list. From there Tweens::Step calls
 * Advance, which turns elapsed time into a position, and Seek applies it. A tween without a target
 * is over: completion, Kill and errors clear the target, and Tweens::Step erases such tweens after
 * its loop.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/time/Clock.h"

namespace ember {

Tween& Tween::Step(float seconds, Ease ease, std::function<Apply()> begin) {
  // `begin` is kept for later: Seek calls it when the step is first reached, so it finds the
  // values that earlier steps left.
  changes_.push_back({std::max(0.f, seconds), ease, std::move(begin)});
  duration_ += changes_.back().seconds;
  return *this;
}

// The steps hold the target by pointer: a tween runs only while its target lives.
Tween& Tween::ScaleTo(float scale, float seconds, Ease ease) {
  Object* target = target_.Get();
  return ValueTo([=] { return target->localScale; }, [=](Vec2 value) { target->localScale = value; }, Vec2(scale),
                 seconds, ease);
}

Tween& Tween::MoveTo(Vec3 position, float seconds, Ease ease) {
  Object* target = target_.Get();
  return ValueTo([=] { return target->Position(); }, [=](Vec3 value) { target->SetPosition(value); }, position, seconds,
                 ease);
}

Tween& Tween::MoveYTo(float y, float seconds, Ease ease) {
  Object* target = target_.Get();
  const auto setY = [=](float value) {
    const Vec3 position = target->Position();
    target->SetPosition({position.x, value, position.z});
  };
  return ValueTo([=] { return target->Position().y; }, setY, y, seconds, ease);
}

Tween& Tween::RotateBy(float degrees, float seconds, Ease ease) {
  Object* target = target_.Get();
  return Step(seconds, ease, [=]() -> Apply {
    return [=, from = target->localRotation](float t) { target->localRotation = from + degrees * t; };
  });
}

Tween& Tween::PunchScale(float amount, float seconds, int vibrato, float elasticity) {
  Object* target = target_.Get();
  // A swing is half a sine wave, so a whole number of them ends at the rest scale. There are at
  // least two, one up and one down.
  const float swings = std::max(2.f, std::floor(static_cast<float>(vibrato) * seconds));
  return Step(seconds, Ease::Linear, [=]() -> Apply {
    return [=, rest = target->localScale](float t) {
      // The swings fade out: with two of them, t 0.25 gives 0.75 of the amount, and t 0.75 gives
      // -0.25, which elasticity then scales.
      const float swing = std::sin(t * swings * kPi) * (1 - t);
      target->localScale = rest + amount * (swing < 0 ? swing * elasticity : swing);
    };
  });
}

Tween& Tween::Run(Apply apply, float seconds, Ease ease) {
  return Step(seconds, ease, [apply = std::move(apply)] { return apply; });
}

Tween& Tween::Delay(float seconds) {
  return Run([](float) {}, seconds);
}

Tween& Tween::Call(Action action) {
  return Step(0, Ease::Linear, [action = std::move(action)]() -> Apply {
    // Runs in `begin`, which Seek calls once per step, so a looping tween makes the call in its
    // first pass only.
    RunIfSet(action);
    return [](float) {};
  });
}

Tween& Tween::Loop() {
  loops_ = true;
  return *this;
}

Tween& Tween::IgnoreTimeScale() {
  ignoresTimeScale_ = true;
  return *this;
}

Tween& Tween::EaseAll(Ease ease) {
  overallEase_ = ease;
  return *this;
}

Tween& Tween::OnComplete(Action action) {
  onComplete_ = std::move(action);
  return *this;
}

void Tween::Play() { tweens().playing_.push_back(std::make_unique<Tween>(std::move(*this))); }

// Finishes every step that lies before `time`, then sets the one that holds it.
void Tween::Seek(float time) {
  float start = 0;
  // With steps of 1 and 2 seconds, time 2 finishes the first and sets the second to half its
  // progress, before easing. The loop ends early if a step destroys the target.
  for (std::size_t i = 0; i < changes_.size() && target_; start += changes_[i++].seconds) {
    Change& change = changes_[i];
    const bool isOver = time >= start + change.seconds;
    // Finished steps are not applied again, but an overall ease that runs backwards can still
    // reopen an earlier one.
    if (isOver && i < current_) continue;
    if (!change.apply) change.apply = change.begin();
    change.apply(isOver ? 1 : Eased(change.ease, (time - start) / change.seconds));
    current_ = isOver ? i + 1 : i;
    if (!isOver) return;
  }
}

void Tween::Advance(float seconds) {
  elapsed_ += seconds;
  if (elapsed_ + Clock::kTolerance >= duration_) {
    Seek(duration_);
    // A loop of no length ends here too, as there is no remainder to take below.
    if (!loops_ || duration_ == 0) {
      // The target is cleared before the callback runs, and the callback is skipped if the last
      // steps destroyed the target.
      if (std::exchange(target_, nullptr)) RunIfSet(std::move(onComplete_));
      return;
    }
    // Carries the surplus into the next pass: 2.5 seconds into a tween of 2 goes on at 0.5. The
    // tolerance may let a pass end slightly early, hence the floor of 0.
    elapsed_ = std::fmod(std::max(0.0, elapsed_ - duration_), duration_);
    current_ = 0;
  }
  Seek(duration_ * Eased(overallEase_, static_cast<float>(elapsed_ / duration_)));
}

void Tweens::Kill(const Object& target) {
  for (const auto& tween : playing_) {
    // Only marks the tween, since a callback may call this while Step walks the list.
    if (tween->target_ == &target) tween->target_ = nullptr;
  }
}

void Tweens::KillAll() {
  for (const auto& tween : playing_) tween->target_ = nullptr;
}

void Tweens::SetAllPaused(bool paused) {
  for (const auto& tween : playing_) tween->paused_ = paused;
}

void Tweens::Step() {
  const Clock& clock = frameClock();
  // Tweens played by callbacks wait for the next round. The list may grow meanwhile, but each
  // tween stays in place behind its pointer.
  for (std::size_t i = 0, count = playing_.size(); i < count; ++i) {
    Tween& tween = *playing_[i];
    if (!tween.target_ || tween.paused_) continue;
    try {
      tween.Advance(tween.ignoresTimeScale_ ? clock.unscaledDelta : clock.delta);
    } catch (const std::exception& error) {
      LogError(error.what());
      tween.target_ = nullptr;
    }
  }
  std::erase_if(playing_, [](const auto& tween) { return !tween->target_; });
}

}  // namespace ember
