/*
 * Checks how a unit's brain changes between its idle, move, attack, patrol and dead states, and
 * how paths and spawn points feed it. The brain tests use one live soldier among dummies that
 * sense nothing, so the soldier alone reacts. They place or remove foes, run some steps and look
 * at the state, the animation and the velocity. The path tests share four waypoints on a line and
 * a prefab that patrols, which the spawners copy.
 */
#include "engine/scene/EventBus.h"
#include "kit/KitTest.h"
#include "kit/ai/AiStateAttack.h"
#include "kit/ai/AiStates.h"
#include "kit/ai/AloneSpeedUp.h"
#include "kit/motion/Pathway.h"
#include "kit/motion/SpawnPoint.h"

namespace ember::kit {

namespace {

using testing::ElementsAre;

class Brain : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    unit = Unit("soldier");
    brain = unit->Get<AiBehavior>();
    // The fixture's units come without this call, so the brain has to be started by hand.
    brain->SetUp();
  }
  // Asks for both signs of a state, since the brain's pointer and the enabled component could
  // disagree after a faulty change.
  template <class State>
  bool IsIn() {
    return brain->currentState == unit->Find<State>() && unit->Get<State>().IsEnabled();
  }
  Rig& rig() { return *unit->FindInChildren<Rig>(); }

  Ref<Object> unit;
  Ref<AiBehavior> brain;
};

TEST_F(Brain, WalksToTheNearestFoeSwingsHarmlesslyAndFollowsWhenItLeaves) {
  // An ally stands closest and must be passed over. Of the two foes, the one at -3 is nearer than
  // the one at 5, so the soldier turns left.
  Dummy("soldier", 0.2f);
  Dummy("enemy", 5);
  Object& foe = Dummy("enemy", -3);
  int hits = 0;
  rig().OnEvent([&](const std::string& event) { hits += event == "hit"; });
  Steps(2);
  EXPECT_TRUE(IsIn<AiStateMove>());
  EXPECT_EQ(rig().AnimationName(), "1_sol_walk");
  EXPECT_EQ(unit->localScale.x, -1);
  EXPECT_NEAR(unit->Get<NavAgent>().velocity.x, -1, 1e-3);
  // At speed 1 the foe is reached within three seconds, which leaves about four for swings.
  Seconds(7);
  EXPECT_TRUE(IsIn<AiStateAttack>());
  EXPECT_GT(hits, 2);
  // The swings raise their "hit" event, yet the foe keeps its 10 hit points.
  EXPECT_EQ(Hp(foe), 10);
  foe.localPosition.x = -6;
  Steps(3);
  EXPECT_TRUE(IsIn<AiStateMove>());
}

TEST_F(Brain, DiesOutOfTheAttackState) {
  Dummy("enemy", 0.3f);
  Steps(5);
  ASSERT_TRUE(IsIn<AiStateAttack>());
  brain->SetDeath();
  // 0.9 and then 1.1 seconds lie on either side of the moment when the corpse is switched off.
  // Until then the unit stays on, but its body object is already off.
  Seconds(0.9);
  EXPECT_TRUE(IsIn<AiStateDead>() && unit->IsOn() && !brain->bodyObj->IsOn());
  Seconds(0.2);
  EXPECT_FALSE(unit->IsOn());
}

TEST_F(Brain, AfterAStunGoesOnToTheNextFoeWhenItsTargetFellMeanwhile) {
  Object& foe = Dummy("enemy", 0.3f);
  Dummy("enemy", 4);
  Steps(5);
  ASSERT_TRUE(IsIn<AiStateAttack>());
  unit->Get<EffectControl>().AddEffect("Stun", 1, 1);
  Steps(2);
  // The target goes while the one-second stun still holds, so the brain cannot react until it
  // wakes. By then its old target no longer exists, and it must find the foe at 4, to the right.
  foe.Destroy();
  Seconds(1.5);
  EXPECT_TRUE(IsIn<AiStateMove>());
  EXPECT_GT(unit->Get<NavAgent>().velocity.x, 0);
}

TEST_F(Brain, ARangedUnitKeepsItsSwordDownAndPicksTheNextTargetUntilNoneIsLeft) {
  unit->Get<UnitInfo>().type = ATKTYPE::RANGE;
  Object& first = Dummy("enemy", 0.3f);
  Steps(5);
  // Named apart from the other foes so that it can be found and destroyed later.
  Dummy("enemy", 0.5f).name = "last";
  Object& nearer = Dummy("enemy", -0.2f);
  first.Destroy();
  Steps(4);
  // At distance 0.2 this foe beats the one at 0.5, although it stands on the other side and came
  // later.
  EXPECT_EQ(unit->Get<AiStateAttack>().target, &nearer);
  EXPECT_NE(rig().AnimationName(), "1_sol_atk_0");
  nearer.Destroy();
  world().Root().FindByName("last")->Destroy();
  Steps(4);
  EXPECT_TRUE(IsIn<AiStateIdle>());
}

TEST_F(Brain, FallsBackWithoutATargetOrForAnotherUnitsState) {
  // No foe exists yet, so there is nothing to move to and the default state takes over.
  brain->ChangeState(unit->Get<AiStateMove>());
  EXPECT_TRUE(IsIn<AiStateIdle>());
  Object& foe = Dummy("enemy", 5);
  Steps(2);
  ASSERT_TRUE(IsIn<AiStateMove>());
  // A state component on another unit must be refused, even though its type is one this brain
  // knows.
  brain->ChangeState(foe.Get<AiStateAttack>());
  EXPECT_TRUE(IsIn<AiStateIdle>());
  Steps(2);
  foe.Destroy();
  Steps(2);
  EXPECT_TRUE(IsIn<AiStateIdle>());
  // Creating the unit is enough to report the error, as nothing here calls SetUp on its brain.
  Unit("enemy", 0, [](Object& other) { other.Get<AiBehavior>().defaultState = nullptr; });
  EXPECT_THAT(TakeErrors(), ElementsAre("AI have no default state"));
}

TEST_F(KitTest, ALoneUnitHurriesUntilCompanyComes) {
  Object& unit = Dummy("soldier", 0, [](Object& made) {
    Object& sense = made.AddChild("alone");
    sense.Add<Collider>(Collider::Kind::Trigger, 1.f);
    sense.Add<AiTriggerAlone>().receivers = {made.Add<AloneSpeedUp>()};
  });
  Seconds(0.9);
  // The speed-up needs a spell alone: after 0.9 seconds the speed is still 1, after 2.9 it is 3.
  EXPECT_EQ(Speed(unit), 1);
  Seconds(2);
  EXPECT_EQ(Speed(unit), 3);
  // Half a unit away is inside the trigger's radius of 1, so the extra speed is taken back.
  Dummy("soldier", 0.5f);
  Steps(3);
  EXPECT_EQ(Speed(unit), 1);
}

/// Waypoints at x = 0, 2, 4 and 6.
class Path : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    path = Spawn<Pathway>();
    for (float x : {0.f, 2.f, 4.f, 6.f}) {
      points.push_back(&path->object().AddChild("point").Add<Waypoint>());
      points.back()->object().localPosition.x = x;
    }
  }

  Ref<Pathway> path;
  std::vector<Waypoint*> points;
  // Builds on the enemy template, then adds the patrol state that the spawner tests count units
  // by.
  Prefab walker{"walker", [](Object& unit) {
                  (*resources().FindTemplate("obj/enemy"))(unit);
                  unit.Add<AiStatePatrol>();
                }};
};

TEST_F(Path, AnswersQueries) {
  EXPECT_EQ(path->GetNextWaypoint(*points[3], false), nullptr);
  // With looping on, the neighbour of an end waypoint is the waypoint at the other end.
  EXPECT_EQ(path->GetNextWaypoint(*points[3], true), points[0]);
  EXPECT_EQ(path->GetPreviousWaypoint(*points[0], true), points[3]);
  // Measured along the path to its end, from x = 2 to x = 6.
  EXPECT_EQ(path->GetPathDistance(*points[1]), 4);
  // From x = 2.5 the expected answer is the waypoint at 4, the next one along the path, although
  // the one at 2 is closer.
  EXPECT_EQ(path->GetNearestWaypoint({2.5f, 0, 0}), points[2]);
  const struct {
    float offset, x;
    int next;
  } cases[] = {{0.5f, 3.5f, 2}, {2, 5, 3}, {9, 6, 3}, {-0.5f, 2.5f, 2}, {-2, 1, 1}, {-9, 0, 0}};
  for (const auto& [offset, x, next] : cases) {
    Waypoint* heading = points[2];
    // Moves along the path from x = 3 and updates the heading through its reference. An offset of
    // 2 passes the waypoint at 4, ends at 5 and now heads for 6. Offsets past either end stop
    // there, as 9 does at 6 and -9 at 0. The heading starts afresh for each case because the call
    // changes it.
    EXPECT_FLOAT_EQ(path->GetOffsetPosition(heading, {3, 0}, offset).x, x) << offset;
    EXPECT_EQ(heading, points[next]) << offset;
  }
}

TEST_F(Path, APatrolMovesOnFromItsWaypointButDoesNotWalk) {
  Object& unit =
      Unit("enemy", 0, [](Object& made) { made.Get<AiBehavior>().defaultState = made.Add<AiStatePatrol>(); });
  auto& patrol = unit.Get<AiStatePatrol>();
  patrol.path = path;
  unit.Get<AiBehavior>().SetUp();
  patrol.UpdateDestination(true);
  Seconds(1);
  EXPECT_EQ(unit.Get<NavAgent>().destination.x, 2);
  // Still the full 6 from x = 0 after a second, which shows that the unit has a destination but
  // has not moved.
  EXPECT_EQ(patrol.GetRemainingPath(), 6);
}

TEST_F(Path, ASpawnerEndsOnceItsLastWaveIsOutAndDead) {
  SpawnPoint& spawner = points[1]->object().Add<SpawnPoint>();
  spawner.waves = {{0, {Prefab()}}, {1, {walker, walker}}};
  // Waves count from zero, so of these two the last index names the one with the walkers, while
  // "-1" and "2" lie outside the list.
  for (const char* index : {"-1", "2", "first", "1"}) events().Raise("WaveStart", nullptr, index);
  Seconds(2);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("Have no enemy prefab")));
  EXPECT_EQ(world().FindActive<AiStatePatrol>().size(), 1u);
  Seconds(3);
  const std::vector<AiStatePatrol*> units = world().FindActive<AiStatePatrol>();
  ASSERT_EQ(units.size(), 2u);
  for (AiStatePatrol* unit : units) {
    EXPECT_TRUE(spawner.IsRunning());
    EXPECT_EQ(unit->path, path);
    EXPECT_EQ(unit->object().Position().x, 2);
    // Speeds are spread by up to 0.2 about the template's 1, and must not be exactly 1.
    EXPECT_THAT(Speed(unit->object()), testing::AllOf(testing::FloatNear(1, 0.2f), testing::Ne(1)));
    unit->object().Destroy();
    // Gives the spawner time to hear of the death. It must still be running when the second unit
    // is looked at, since one death does not finish the wave.
    Frames(5);
  }
  EXPECT_THAT(log->heard, ElementsAre("UnitDie walker", "UnitDie walker", "AllEnemiesAreDead"));
}

TEST_F(Path, AnEndlessSpawnerDrawsFromItsPool) {
  SpawnPoint& spawner = path->object().Add<SpawnPoint>();
  // One wave without enemies of its own gives index 0 something to start. The units then come from
  // the random list.
  spawner.waves = {{}};
  spawner.endlessWave = true;
  spawner.randomEnemiesList = {walker};
  events().Raise("WaveStart", nullptr, "0");
  Seconds(7);
  EXPECT_EQ(world().FindActive<AiStatePatrol>().size(), 5u);
}

}  // namespace

}  // namespace ember::kit
