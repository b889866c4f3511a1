/*
 * Builds the motions as chains of tween steps. Steps added to one Tween follow each other, while
 * two tweens started separately run side by side, as the flight and the spin do in
 * DoMoveAndRotate. The helpers above the public functions make the opening of a chain; the caller
 * adds the rest, the final action and Play.
 */
#include "ui/TweenCon.h"

#include "engine/base/Log.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"

namespace ember::TweenCon {
namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kPopScale = 1.2f;
constexpr float kDarkenSeconds = 0.5f;
constexpr float kClearSeconds = 0.3f;

// The jump to `scale` is a step of the chain, so a looping motion can repeat it each round.
// IgnoreTimeScale is set here for the motions that begin this way, so that a slowed or stopped
// game does not hold them up.
Tween FromScale(Object& object, float scale) {
  Tween tween(object);
  tween.Call([&object, scale] { object.SetScale(scale); }).IgnoreTimeScale();
  return tween;
}

// Hands back the tween it was given, so that the caller can go on chaining.
Tween& ColorTo(Tween& tween, Sprite& sprite, Color color, float seconds) {
  return tween.ValueTo([&sprite] { return sprite.color; }, [&sprite](Color value) { sprite.color = value; }, color,
                       seconds);
}

// The colour is cleared at once, before the tween plays, so the old colour does not flash up. The
// tween is returned by value, because ColorTo gives only a reference to the local one.
Tween FadeFromClear(Sprite& sprite, Color to, float seconds) {
  sprite.color = kClear;
  Tween tween(sprite.object());
  return ColorTo(tween, sprite, to, seconds);
}

/// A newer transition takes over from one that is under way, whose end would otherwise cut it short.
Tween Darken(Sprite& sprite) {
  tweens().Kill(sprite.object());
  return FadeFromClear(sprite, kBlack, kDarkenSeconds);
}

}  // namespace

void TweenScaleUpToDown(Object& gg, float val, Action ac) {
  FromScale(gg, val).ScaleTo(1, kPopSeconds, Ease::OutBounce).OnComplete(std::move(ac)).Play();
}

void TweenScaleUpToDown(Object& gg, float val, float dur, Action ac) {
  LogInfo("twennn!!");
  FromScale(gg, val).ScaleTo(1, dur, Ease::OutBounce).OnComplete(std::move(ac)).Play();
}

void TweenScaleUpToDownLoop(Object& gg, float val) { FromScale(gg, val).ScaleTo(1, 1, Ease::InBounce).Loop().Play(); }

void TweenUp(Object& gg, Action ac) {
  constexpr float kRise = 0.06f;
  constexpr float kRiseSeconds = 0.8f;
  FromScale(gg, kPopScale)
      .ScaleTo(1, kPopSeconds)
      .MoveYTo(gg.Position().y + kRise, kRiseSeconds, Ease::InFlash)
      .OnComplete(std::move(ac))
      .Play();
}

void TransitionTween(Sprite& sprite, Label& tx, const std::string& contents, Action ac) {
  tx.SetText(contents);
  Tween tween = Darken(sprite);
  // The tween belongs to the sprite's object, so the title is held by its own Ref. The scale goes
  // from 1.2 to 1; an eased value of 0.5 gives 1.1.
  tween.Run([title = Ref(tx.object())](float t) { title->SetScale(Lerp(kPopScale, 1.f, t)); }, kPopSeconds,
            Ease::OutBounce);
  // `ac` runs when the sprite is clear again, 0.5 + 0.3 + 0.3 = 1.1 seconds after the start, and
  // not while it is black.
  ColorTo(tween, sprite, kClear, kClearSeconds).OnComplete(std::move(ac)).Play();
}

void TransitionTween(Sprite& sprite, Action ac) {
  Tween tween = Darken(sprite);
  ColorTo(tween, sprite, kClear, kClearSeconds).OnComplete(std::move(ac)).Play();
}

// One second up to white and a tenth back to clear. Unlike the transitions, this leaves tweens
// already running on the sprite alone.
void EnchantEff(Sprite& sprite, Action ac) {
  Tween tween = FadeFromClear(sprite, kWhite, 1);
  ColorTo(tween, sprite, kClear, 0.1f).EaseAll(Ease::OutBounce).IgnoreTimeScale().OnComplete(std::move(ac)).Play();
}

void ToSliderTween(ProgressBar& slider, ProgressBar& followSlider, float endVal, float duration, float duration_2,
                   Action ac) {
  // The action hangs on the leading bar, so it can run while the trailing one is still moving if
  // `duration_2` is the longer.
  ToSpriteSldierTween(slider, endVal, duration, std::move(ac));
  ToSpriteSldierTween(followSlider, endVal, duration_2);
}

void ToSpriteSldierTween(Sprite& slider, float endVal, float duration, Action ac) {
  Tween(slider.object())
      .ValueTo([&slider] { return slider.fillAmount; }, [&slider](float value) { slider.fillAmount = value; }, endVal,
               duration)
      .OnComplete(std::move(ac))
      .Play();
}

void ToSpriteSldierTween(ProgressBar& slider, float endVal, float duration, Action ac) {
  Tween(slider.object())
      .ValueTo([&slider] { return slider.Value(); }, [&slider](float value) { slider.SetValue(value); }, endVal,
               duration)
      .OnComplete(std::move(ac))
      .Play();
}

void DoMoveAndRotate(Object& gg, Vec3 endPos, Action action) {
  constexpr float kFlightSeconds = 0.7f;
  constexpr float kTenTurns = 3600;
  // A tween of its own, so that the spin of 3600 degrees goes on during the flight and not before
  // it.
  Tween(gg).RotateBy(kTenTurns, kFlightSeconds).Play();
  Tween(gg)
      .MoveTo(endPos, kFlightSeconds, Ease::Flash)
      .Call([&gg] { gg.localRotation = 0; })
      .OnComplete(std::move(action))
      .Play();
}

// A higher `speed` turns more slowly, as it is the length of a turn. The linear ease keeps the
// pace even where one round meets the next.
void DoRotateInfi(Object& gg, float speed) { Tween(gg).RotateBy(360, speed, Ease::Linear).Loop().Play(); }

// This and the two below act on the tweens of the whole game, not just on those started here.
void PauseAllTween() { tweens().SetAllPaused(true); }

void ResumTween() { tweens().SetAllPaused(false); }

void KillTween() { tweens().KillAll(); }

}  // namespace ember::TweenCon
