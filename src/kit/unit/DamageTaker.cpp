/*
 * Takes hits off a unit's points and shows the result. TakeDamage clamps the points and redraws
 * the bar; a hit that leaves some starts a flash and may tell the listeners, while one that leaves
 * none goes to Die instead. OnFixedStep then carries the flash forward, and a coroutine carries
 * the death through to destroying the object.
 */
#include "kit/unit/DamageTaker.h"

#include <algorithm>

#include "core/lib/FrameTime.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/time/Clock.h"
#include "kit/ai/AiBehavior.h"
#include "kit/motion/NavAgent.h"
#include "kit/unit/EffectControl.h"

namespace ember::kit {

namespace {

template <class... Kinds>
void Disable(const Object& unit) {
  for (Component* part : {static_cast<Component*>(unit.Find<Kinds>())...}) {
    if (part) part->SetEnabled(false);
  }
}

}  // namespace

void DamageTaker::OnCreate() {
  currentHitpoints = hitpoints;
  const std::vector<Graphic*> graphics = object().FindAllInChildren<Graphic>();
  if (!graphics.empty()) sprite = graphics.front();
}

void DamageTaker::TakeDamage(int damage) {
  if (damage > 0 && !IsEnabled()) return;
  // The subtraction is done in 64 bits, so an extreme amount cannot overflow. With 5 of 10 points
  // left, a damage of 8 gives 0 and one of -8 gives 10.
  currentHitpoints = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{currentHitpoints} - damage, 0, hitpoints));
  UpdateHealthBar();
  if (damage <= 0) return;
  if (currentHitpoints == 0) return Die();
  DisplayDamage();
  if (!isTrigger) return;
  for (DamageListener* listener : object().FindAll<DamageListener>()) listener->OnDamage();
}

void DamageTaker::MeasureHealthBar() {
  if (healthBar && !originHealthBarWidth) originHealthBarWidth = healthBar->localScale.x;
}

void DamageTaker::UpdateHealthBar() {
  if (!healthBar) return;
  MeasureHealthBar();  // a hit may come before the first frame
  // A unit without hit points has an empty bar, and not a width of 0 / 0.
  const float share = hitpoints > 0 ? static_cast<float>(currentHitpoints) / static_cast<float>(hitpoints) : 0;
  healthBar->localScale.x = *originHealthBarWidth * share;
}

void DamageTaker::DisplayDamage() {
  // A hit during a flash starts no new one: the sprite is tinted by then, and the tint would be
  // stored as the resting colour.
  if (sprite && !flash_) flash_ = Flash{sprite->color};
}

void DamageTaker::OnFixedStep() {
  if (!flash_) return;
  flash_->elapsed += kFixedStep;
  // The blend follows the smaller of time gone and time left, so a flash of 0.2 seconds peaks at
  // 0.1 halfway and fades again.
  const float left = damageDisplayTime - flash_->elapsed;
  if (left <= Clock::kTolerance || !sprite) return EndFlash();
  // The seconds themselves are the share of black, which keeps the flash faint.
  sprite->color = Lerp(flash_->restingColor, kBlack, std::min({flash_->elapsed, left, 1.f}));
}

void DamageTaker::EndFlash() {
  if (flash_ && sprite) sprite->color = flash_->restingColor;
  flash_.reset();
}

void DamageTaker::Die() {
  if (std::exchange(isDead_, true)) return;
  Raise("UnitKilled");
  StartRoutine(DieCoroutine());
}

Routine DamageTaker::DieCoroutine() {
  for (Collider* collider : object().FindAllInChildren<Collider>()) collider->SetEnabled(false);
  // EffectControl has to stop as well, since a Stun running out would enable the brain and the
  // agent again.
  Disable<AiBehavior, NavAgent, EffectControl>(object());
  if (Animator* animator = object().Find<Animator>(); animator && animator->FindClip("Die")) {
    animator->SetTrigger("die");
    co_await Wait{qzLib::Lib::GetLengthOfAnimatorClip("Die", *animator)};
  }
  object().Destroy();
}

}  // namespace ember::kit
