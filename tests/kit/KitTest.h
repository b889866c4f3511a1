/*
 * Supplies the ground that the kit's tests stand on: ready-made units, an event log and short ways
 * to pass time and read values. A unit is built from a sandbox template and then given fixed,
 * simple numbers that tests can calculate with. The log is spawned during set-up, before a test
 * makes units, so that it hears their events from the start.
 */
#pragma once

#include "engine/data/Resources.h"
#include "engine/time/Clock.h"
#include "kit/ai/AiBehavior.h"
#include "kit/motion/NavAgent.h"
#include "kit/unit/DamageTaker.h"
#include "kit/unit/EffectControl.h"
#include "kit/unit/UnitInfo.h"
#include "scenes/kit/KitScenes.h"
#include "support/EngineTest.h"

namespace ember::kit {

/// Notes the kit's named events, each with its sender's name.
class EventLog : public Component {
 public:
  std::vector<std::string> heard;

 private:
  static constexpr const char* kEvents[] = {"UnitKilled", "UnitDie", "Captured", "AllEnemiesAreDead"};

  // The handler is not told which event it was called for, so the index is fixed at compile time,
  // with one instance for each name. A null sender adds nothing to the name.
  template <int index>
  void Note(Object* sender, const std::string&) {
    heard.push_back(kEvents[index] + (sender ? ' ' + sender->name : ""));
  }
  void OnCreate() override {
    Listen(kEvents[0], &EventLog::Note<0>);
    Listen(kEvents[1], &EventLog::Note<1>);
    Listen(kEvents[2], &EventLog::Note<2>);
    Listen(kEvents[3], &EventLog::Note<3>);
  }
};

/// An empty world with the sandbox's templates.
class KitTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AddKitTemplates();
    log = Spawn<EventLog>();
  }

  /// A "soldier" or an "enemy" with 10 hit points, whose brain has not been set up.
  Object& Unit(const std::string& kind, float x = 0, const Template& more = {}) {
    return world().Root().AddChild(kind, [=](Object& unit) {
      (*resources().FindTemplate("obj/" + kind))(unit);
      unit.localPosition.x = x;
      unit.Get<DamageTaker>().hitpoints = 10;
      UnitInfo& info = unit.Get<UnitInfo>();
      info.skinName = "0_sword";
      // This number begins the names of the rig's animations, as in "1_sol_walk".
      info.animNumber = "1";
      info.atkSpeed = info.moveSpeed = 1;
      // Runs last, so a test can override the numbers above, for example with 0 hit points.
      if (more) more(unit);
    });
  }
  /// One that senses nothing.
  Object& Dummy(const std::string& kind, float x = 0, const Template& more = {}) {
    Object& unit = Unit(kind, x, more);
    // Switches off the child that the unit senses with. The rest of the unit keeps working.
    unit.FindByName("reach")->SetActive(false);
    return unit;
  }
  // Runs fixed steps directly, for tests that need an exact number of them.
  void Steps(int count = 1) {
    while (count-- > 0) engine->Step(kFixedStep);
  }
  static int Hp(const Object& unit) { return unit.Get<DamageTaker>().currentHitpoints; }
  static float Speed(const Object& unit) { return unit.Get<NavAgent>().speed; }

  Ref<EventLog> log;
};

}  // namespace ember::kit
