/*
 * Plays a pooled effect and switches it off when it is done. A single play ends with the
 * animation's "end" event, a loop after its set time, and a bouncing coin one second after coming
 * to rest. A change to another stage type ends any of them early. Switching off cancels pending
 * calls and tweens, so nothing carries over to the next use.
 */
#include "battle/effects/EffSkel.h"

#include "battle/LevelManager.h"
#include "battle/effects/Bounce.h"
#include "battle/effects/DrawOrder.h"
#include "engine/base/PerEngine.h"
#include "engine/rig/Rig.h"
#include "engine/tween/Tween.h"

namespace ember {
namespace {

using EffectOrder = DrawOrder<50, 150>;

constexpr Bounce kCoinBounce{.share = {0.05f, 0.6f}};
constexpr float kCoinRestSeconds = 1;

}  // namespace

void EffSkel::OnCreate() {
  PerEngine<EffectOrder>() = {};
  sk = object().FindInChildren<Rig>();
  sk->OnEvent([this](const std::string& event) { HandleEvent(event); });
}

void EffSkel::OnSwitchOn() { Listen("stagechange", &EffSkel::OnStageChange); }

// Also when only its carrier was switched off: the effect must not come back with that unit's next life.
void EffSkel::OnSwitchOff() {
  Unlisten("stagechange", &EffSkel::OnStageChange);
  CancelCalls();
  // A bounce under way would go on moving the object after its return to the pool.
  tweens().Kill(object());
  SetActive(false);
}

void EffSkel::SetUp(std::string_view anim, bool loops, float cool) {
  object().order = PerEngine<EffectOrder>().Next();
  // Remembered so that OnStageChange can tell a new kind of stage from more of the same.
  st = level().stageType;
  isLoop = loops;
  sk->Play(anim, loops);
  if (loops) CallAfter(&EffSkel::EndCool, cool);
}

void EffSkel::TweenGo_2(std::string_view anim, int order, float x, float y, float t) {
  // The name is copied into a string, because this runs again at later hops, when the caller's
  // text may be gone.
  const auto setOff = [this, anim = std::string(anim), order] {
    object().order = order;
    sk->Play(anim, true);
  };
  kCoinBounce.Play(
      object(), {x, y}, t, [this] { CallAfter(&EffSkel::DiactiveThisItem, kCoinRestSeconds); }, setOff);
}

void EffSkel::HandleEvent(const std::string& event) {
  // A looping effect ignores "end", which its animation may raise on every round.
  if (event == "end" && !isLoop) SetActive(false);
  if (event == "hero_ef2") level().Hero_2_Skill();
}

void EffSkel::OnStageChange(Object* /*sender*/, const std::string& payload) {
  if (payload != ToString(st)) StopEffSkel();
}

}  // namespace ember
