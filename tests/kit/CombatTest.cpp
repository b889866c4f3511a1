/*
 * Checks damage, timed effects, area blasts, attacks, healing and capture on units that sense
 * nothing. The tests act on components directly, let game time run and compare hit points, speeds
 * and the log of named events. Hit points start at 10, so the expected numbers are sums from
 * there. Many waits stop just before and just after a moment of interest, to pin down when
 * something happens as well as whether it does.
 */
#include "engine/anim/Animator.h"
#include "engine/scene/EventBus.h"
#include "kit/KitTest.h"
#include "kit/combat/Attack.h"
#include "kit/combat/Blasts.h"
#include "kit/combat/CapturePoint.h"
#include "kit/combat/Clouded.h"
#include "kit/combat/Healers.h"
#include "kit/combat/IBullet.h"

namespace ember::kit {

namespace {

using testing::ElementsAre;

/// Reaches its target in one step.
class Dart : public Component, public IBullet {
 public:
  void SetDamage(int damage) override { damage_ = damage; }
  int GetDamage() const override { return damage_; }
  void Fire(Ref<Object> target) override { target_ = target; }

 private:
  // The move comes first so that a splash carried by the same object goes off at the target. Fire
  // must have set the target before this runs, and destroying the object makes this the dart's one
  // hit.
  void OnFixedStep() override {
    object().SetPosition(target_->Position());
    target_->Get<DamageTaker>().TakeDamage(damage_);
    object().Destroy();
  }

  int damage_ = 0;
  Ref<Object> target_;
};

class HitCounter : public Component, public DamageListener {
 public:
  void OnDamage() override { ++hits; }

  int hits = 0;
};

class Combat : public KitTest {
 protected:
  static bool Exists(std::string_view name) { return world().Root().FindByName(name) != nullptr; }
  // A unit left with 5 of its 10 hit points, so that there is room to heal.
  Object& Hurt(float x) {
    Object& unit = Dummy("soldier", x);
    unit.Get<DamageTaker>().TakeDamage(5);
    return unit;
  }

  Prefab spark{"spark", [](Object&) {}};
};

TEST_F(Combat, HitsFlashShrinkTheBarAndAreTold) {
  Object& unit = Dummy("soldier");
  DamageTaker& life = unit.Get<DamageTaker>();
  life.healthBar = unit.AddChild("bar");
  life.healthBar->localScale.x = 2;
  life.isTrigger = true;
  const HitCounter& counter = unit.Add<HitCounter>();
  // A reference, so that later checks see the colour as the flash changes it.
  const Color& color = unit.FindInChildren<Rig>()->color;
  life.TakeDamage(4);
  Steps(5);
  EXPECT_NEAR(color.r, 0.9f, 1e-3);
  life.TakeDamage(3);
  Steps(5);
  // Five steps after the first hit the colour was still dimmed, but five steps after the second it
  // is white. A hit during a flash therefore does not start it over.
  EXPECT_EQ(color, kWhite);
  // 3 of 10 hit points are left, and the full bar was 2 wide: 2 * 0.3 = 0.6.
  EXPECT_FLOAT_EQ(life.healthBar->localScale.x, 0.6f);
  life.SetEnabled(false);
  // While disabled, damage is ignored but healing still works: 3 stays 3, then 3 + 5 = 8.
  life.TakeDamage(1);
  life.TakeDamage(-5);
  EXPECT_EQ(Hp(unit), 8);
  // INT_MIN has no positive counterpart in an int, so plain subtraction would overflow. The result
  // must stop at the full 10.
  life.TakeDamage(INT_MIN);
  EXPECT_EQ(Hp(unit), 10);
  // Two hits went through. The ignored one and the two heals are not reported.
  EXPECT_EQ(counter.hits, 2);
}

TEST_F(Combat, TheBarOfAUnitWithoutHitPointsIsEmpty) {
  // With a maximum of 0, the share of life left would be a division by zero. Healing and damage
  // must both leave the bar at 0.
  Object& unit = Dummy("soldier", 0, [](Object& made) { made.Get<DamageTaker>().hitpoints = 0; });
  DamageTaker& life = unit.Get<DamageTaker>();
  life.healthBar = unit.AddChild("bar");
  life.healthBar->localScale.x = 2;
  for (int damage : {-1, 1}) {
    life.TakeDamage(damage);
    EXPECT_EQ(life.healthBar->localScale.x, 0) << damage;
  }
  EXPECT_THAT(log->heard, ElementsAre("UnitKilled soldier"));
}

TEST_F(Combat, AUnitDiesOnceAndLingersForItsClip) {
  Object& unit = Dummy("soldier");
  unit.Add<Animator>(std::vector<Animator::Clip>{{"Die", "die", 1}});
  // The first hit kills. The two later hits must not kill again, and the heal of 3 must not
  // revive.
  for (int damage : {10, 1, -3, 5}) unit.Get<DamageTaker>().TakeDamage(damage);
  Dummy("enemy").Get<DamageTaker>().TakeDamage(99);
  Seconds(0.9);
  // The enemy has no death clip and is gone at once, while the soldier waits for its one-second
  // clip.
  EXPECT_THAT(log->heard, ElementsAre("UnitKilled soldier", "UnitKilled enemy", "UnitDie enemy"));
  // The dying soldier is still there but can no longer be touched or hit.
  EXPECT_THAT(physics().OverlapPoint({0, 0}), testing::IsEmpty());
  Seconds(0.2);
  EXPECT_EQ(log->heard.back(), "UnitDie soldier");
}

TEST_F(Combat, SpeedsStackAndAreGivenBackEvenAfterAHalt) {
  Object& unit = Dummy("soldier");
  EffectControl& effects = unit.Get<EffectControl>();
  effects.AddEffect("Speed", 0.5f, 2);
  effects.AddEffect("Speed", -1, 3);
  effects.AddEffect("Speed", 1, 4);
  effects.AddConstantEffect("Speed", 2);
  // The constant effect has modifier 2. The one with modifier 1 is timed, so it does not match.
  EXPECT_FALSE(effects.RemoveConstantEffect("Speed", 1));
  Seconds(0.5);
  // Effects multiply the base speed of 1 by one plus their modifier. At 1.5 and 2.5 seconds the
  // modifier -1 makes the product 0. At 3.5 it has run out, leaving 2 * 3 = 6, and at 4.5 the
  // constant effect alone gives 3. A speed that has been 0 cannot be restored by dividing, which
  // is what this order of lifetimes tests.
  for (float speed : {0.f, 0.f, 6.f, 3.f}) {
    Seconds(1);
    EXPECT_EQ(Speed(unit), speed);
  }
  EXPECT_TRUE(effects.RemoveEffects("Speed"));
  Steps(2);
  EXPECT_EQ(Speed(unit), 1);
  EXPECT_FALSE(effects.HasActiveEffect("Speed"));
  effects.AddEffect("Luck", 1, 1);
  EXPECT_THAT(TakeErrors(), ElementsAre("Unknown effect - Luck"));
}

TEST_F(Combat, AnAreaStunPassesOverAUnitThatAlreadyHasIt) {
  Object& early = Dummy("enemy", 0.2f);
  Object& late = Dummy("enemy", 0.9f);
  early.Get<EffectControl>().AddEffect("Stun", 1, 1);
  AoeEffect& blast = Spawn<AoeEffect>();
  blast.effectName = "Stun";
  blast.effectFx = spark;
  // Destroying the object is what sets off the blast.
  blast.object().Destroy();
  Seconds(2);
  // Had the blast renewed this unit's own one-second stun, it would still be held, as the other
  // unit is.
  EXPECT_TRUE(early.Get<NavAgent>().IsEnabled());
  EXPECT_FALSE(late.Get<NavAgent>().IsEnabled() || late.Get<AiBehavior>().IsEnabled());
  EXPECT_TRUE(late.FindByName("spark"));
  Seconds(1.2);
  EXPECT_TRUE(late.Get<AiBehavior>().IsEnabled());
  EXPECT_FALSE(Exists("spark"));
}

TEST_F(Combat, MeleeKeepsItsCooldownAndOutlivesItsTarget) {
  Object& foe = Dummy("enemy");
  AttackMelee& attack = Spawn<AttackMelee>();
  attack.fireDelay = 0.5f;
  // Asks for an attack on each of 110 steps, yet the foe loses just 2 hit points.
  for (int step = 0; step < 110; ++step, Steps()) attack.TryAttack(foe);
  EXPECT_EQ(Hp(foe), 8);
  foe.Destroy();
  // There is nothing to compare here. The attack simply has to keep running without its target.
  Seconds(1);
}

TEST_F(Combat, AProjectileSplashesItsShareRoundedUpUnlessTheSceneQuits) {
  Object& foe = Dummy("enemy", 3);
  Object& beside = Dummy("enemy", 3.3f);
  Object& ally = Dummy("soldier", 3);
  AttackRanged& bow = Spawn<AttackRanged>();
  bow.damage = 3;
  bow.firePoint = bow.object();
  bow.arrowPrefab = {"dart", [&](Object& dart) {
                       dart.Add<Dart>();
                       AoeDamage& splash = dart.Add<AoeDamage>();
                       splash.aoeDamageRate = 0.4f;
                       splash.tags = {"enemy"};
                       splash.explosion = spark;
                     }};
  bow.TryAttack(foe);
  Seconds(0.5);
  // The splash is 3 * 0.4 = 1.2, rounded up to 2. The foe takes the dart and the splash, 10 - 3 -
  // 2 = 5, its neighbour the splash alone, and the ally nothing because of its tag.
  EXPECT_THAT((std::array{Hp(foe), Hp(beside), Hp(ally)}), ElementsAre(5, 8, 10));
  EXPECT_TRUE(Exists("spark"));
  Seconds(1);
  bow.TryAttack(foe);
  Steps();
  // Raised while the second dart is on its way. The dart still deals its 3, 5 - 3 = 2, but its end
  // sets off neither splash nor spark.
  events().Raise("SceneQuit", nullptr, {});
  Steps(2);
  EXPECT_THAT((std::array{Hp(foe), Hp(beside)}), ElementsAre(2, 8));
  EXPECT_FALSE(Exists("spark"));
}

TEST_F(Combat, HealMendsOneUnitPerCooldownAndAoeHealAll) {
  // Unhurt and nearest to the healer, so it shows that a full unit does not use up the heal.
  Dummy("soldier");
  Object &a = Hurt(0.3f), &b = Hurt(0.6f), &c = Hurt(10), &d = Hurt(11.5f);
  Spawn<Heal>().object().Add<Collider>(Collider::Kind::Trigger, 1.f);
  AoeHeal& aura = Spawn<AoeHeal>();
  aura.radius = aura.object().Add<Collider>(Collider::Kind::Trigger, 1.f);
  aura.object().localPosition.x = 10;
  // A mirrored, doubled object must reach 2 units, not -2. The unit at 11.5 is 1.5 away, so it is
  // healed only if the scale counts by size.
  aura.object().localScale.x = -2;
  const Animator& animator = aura.object().Add<Animator>(std::vector<Animator::Clip>{{"Special", "special", 2}});
  Seconds(4);
  EXPECT_THAT((std::array{Hp(a), Hp(b), Hp(c), Hp(d)}), ElementsAre(7, 5, 7, 7));
  EXPECT_TRUE(animator.Playing());
}

TEST_F(Combat, ACloudedUnitIsCapturedOnlyWhenItsCloudLifts) {
  Dummy("enemy").AddChild("cloud").Add<Clouded>(1.f);
  Spawn<CapturePoint>().object().Add<Collider>(Collider::Kind::Trigger, 1.f);
  Seconds(0.9);
  EXPECT_THAT(log->heard, testing::IsEmpty());
  Seconds(0.3);
  EXPECT_THAT(log->heard, ElementsAre("Captured enemy", "UnitDie enemy"));
}

}  // namespace

}  // namespace ember::kit
