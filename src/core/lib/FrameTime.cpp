/*
 * Works with the engine's frame clock, clip lengths and one-frame routines. The stopwatch belongs
 * to the engine and not to a caller, so calls from different places advance the same count.
 */
#include "core/lib/FrameTime.h"

#include "engine/anim/Animator.h"
#include "engine/base/PerEngine.h"
#include "engine/time/Clock.h"

namespace ember::qzLib::Lib {

namespace {

constexpr float kFastScale = 1.5f;
constexpr float kFastestScale = 1.8f;

struct Stopwatch {
  float fPassTime = 0;
};

}  // namespace

bool bPassTime(float fTime) {
  float& passed = PerEngine<Stopwatch>().fPassTime;
  passed += frameClock().delta;
  if (passed < fTime) return false;
  // The excess is dropped: with frames of 0.3 and an `fTime` of 1, the fourth call answers true at
  // 1.2 and the next round starts from 0.
  passed = 0;
  return true;
}

void SetTimeScale(TIMESCALESTATE state) {
  if (state == TIMESCALESTATE::DEFAULT) frameClock().timeScale = 1;
  if (state == TIMESCALESTATE::FAST) frameClock().timeScale = kFastScale;
  if (state == TIMESCALESTATE::FASTEST) frameClock().timeScale = kFastestScale;
}

float GetLengthOfAnimatorClip(std::string_view clip, const Animator& anim) {
  const Animator::Clip* found = anim.FindClip(clip);
  return found ? found->length : 0;
}

Routine TimeStreamingForUI(Action action) {
  RunIfSet(action);
  co_await kNextFrame;
}

}  // namespace ember::qzLib::Lib
