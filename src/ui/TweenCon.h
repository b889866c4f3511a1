#pragma once

#include <string>

#include "engine/base/Action.h"
#include "engine/base/Math.h"

namespace ember {

class Label;
class Object;
class ProgressBar;
class Sprite;

/// The game's named motions. Their timings are its feel; `ac` runs at the end, when it is given.
namespace TweenCon {

/// Jumps to scale `val` and bounces back to 1.
void TweenScaleUpToDown(Object& gg, float val, Action ac = {});
void TweenScaleUpToDown(Object& gg, float val, float dur, Action ac);
void TweenScaleUpToDownLoop(Object& gg, float val);
/// Pops, then rises a little: 1.1 s in all.
void TweenUp(Object& gg, Action ac = {});

/// Fades to black, pops the title, and fades back.
void TransitionTween(Sprite& sprite, Label& tx, const std::string& contents, Action ac = {});
void TransitionTween(Sprite& sprite, Action ac = {});
void EnchantEff(Sprite& sprite, Action ac = {});

/// Moves a bar and, at its own pace, the bar that trails it.
void ToSliderTween(ProgressBar& slider, ProgressBar& followSlider, float endVal, float duration, float duration_2,
                   Action ac = {});
void ToSpriteSldierTween(Sprite& slider, float endVal, float duration, Action ac = {});
void ToSpriteSldierTween(ProgressBar& slider, float endVal, float duration, Action ac = {});

/// Flies to a world position, spinning, and lands upright.
void DoMoveAndRotate(Object& gg, Vec3 endPos, Action action = {});
/// One turn every `speed` seconds, for ever.
void DoRotateInfi(Object& gg, float speed);

void PauseAllTween();
void ResumTween();
void KillTween();

}  // namespace TweenCon
}  // namespace ember
