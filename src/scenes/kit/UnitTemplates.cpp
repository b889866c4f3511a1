/*
 * Registers a template for each team, "obj/soldier" and "obj/enemy", from which whole
 * computer-driven units are built. BuildUnit puts the body collider, the unit's components and the
 * brain on one object, then adds its states, its looks and two trigger circles for sight and
 * reach. Both teams load the same rig and follow the same states; tags, colours and the longest
 * reach set them apart.
 */
#include "engine/base/Chance.h"
#include "engine/data/Resources.h"
#include "kit/ai/AiBehavior.h"
#include "kit/ai/AiStateAttack.h"
#include "kit/ai/AiStates.h"
#include "kit/ai/AiTriggers.h"
#include "kit/motion/NavAgent.h"
#include "kit/unit/DamageTaker.h"
#include "kit/unit/EffectControl.h"
#include "kit/unit/UnitInfo.h"
#include "scenes/kit/KitScenes.h"
#include "scenes/theme/Layers.h"

namespace ember {

using namespace kit;

namespace {

struct Team {
  const char* tag;
  const char* foeTag;
  Color ring, armour;
  /// Each unit draws its reach from up to this, so that a side stands in ranks and not on one line.
  float longestReach;
};

constexpr Team kTeams[] = {{"soldier", "enemy", look::kGreen, kWhite, 1.25f},
                           {"enemy", "soldier", look::kRed, Color::Hex(0xff9c9c), 0.75f}};

// World units.
constexpr float kBodyRadius = 0.12f;
constexpr float kShortestReach = 0.45f;
constexpr float kSight = 8;
constexpr float kFigureScale = 0.72f;
constexpr int kRingOrder = -50;

/// Draws the lower figures over the higher.
class DepthSort : public Component {
  void OnAnimate() override {
    constexpr float kOrdersPerUnit = 40;
    // A figure at y = -1 gets order 40 and one at y = 0.5 gets -20. The cast drops fractions, so
    // figures less than 0.025 apart in height may share an order.
    object().order = static_cast<int>(-object().Position().y * kOrdersPerUnit);
  }
};

template <class Sense>
Object& AddSense(Object& unit, std::string name, float radius, const Team& team) {
  Object& sense = unit.AddChild(std::move(name));
  sense.Add<Collider>(Collider::Kind::Trigger, radius);
  sense.Add<Sense>().tags = {team.foeTag};
  return sense;
}

Object& AddLooks(Object& unit, const Team& team) {
  Object& figure = unit.AddChild("figure");
  figure.SetScale(kFigureScale);
  figure.Add<DepthSort>();
  Rig& rig = figure.Add<Rig>();
  rig.Load("soldier");
  rig.color = team.armour;

  Object& body = unit.AddChild("body");
  body.order = kRingOrder;
  Sprite& ring = body.Add<Sprite>("disc", Vec2(46, 15));
  ring.stretches = true;
  ring.color = team.ring.WithAlpha(0.45f);
  return body;
}

void AddStates(Object& unit, AiBehavior& brain) {
  using enum AiState::Trigger;
  auto& idle = unit.Add<AiStateIdle>();
  auto& move = unit.Add<AiStateMove>();
  auto& attack = unit.Add<AiStateAttack>();
  // The states name one another, so they are all added before any is linked. Idle can lead to move
  // or straight to attack, and move leads to attack.
  idle.specificTransactions = {{FindTarget, move}, {TriggerStay, attack}};
  move.specificTransactions = {{TriggerStay, attack}};
  // Idle is the brain's default and also the passive state of both move and attack.
  move.passiveAiState = attack.passiveAiState = brain.defaultState = idle;
  attack.useTargetPriority = true;
  brain.deathState = unit.Add<AiStateDead>();
}

void BuildUnit(Object& unit, const Team& team) {
  unit.tag = team.tag;
  unit.layer = kFieldLayer;
  unit.Add<Collider>(Collider::Kind::Body, kBodyRadius);
  unit.Add<UnitInfo>();
  unit.Add<NavAgent>();
  unit.Add<EffectControl>();
  unit.Add<DamageTaker>();
  AiBehavior& brain = unit.Add<AiBehavior>();
  AddStates(unit, brain);
  // This is the object with the ring on the ground, not the figure with the rig.
  brain.bodyObj = AddLooks(unit, team);
  brain.sightObj = AddSense<ATriggerFidingTarget>(unit, "sight", kSight, team);
  AddSense<AiTriggerCollider>(unit, "reach", chance().Float(kShortestReach, team.longestReach), team);
}

}  // namespace

void AddKitTemplates() {
  for (const Team& team : kTeams) {
    // Capturing the team by reference is sound because kTeams has static storage and outlives the
    // loop.
    resources().AddTemplate(std::string("obj/") + team.tag, [&team](Object& unit) { BuildUnit(unit, team); });
  }
}

}  // namespace ember
