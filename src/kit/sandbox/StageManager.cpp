/*
 * Spawns a small battle on a timer: after an opening wait come the enemies and the first soldiers
 * together, then two more soldier groups, one wait apart. Open leads into SetStage, which hands a
 * spawner's member pointer to SetGroup, and each spawner calls Spawn with a fixed side, its own
 * anchor and an animation number. The anchors must be assigned before the opening wait ends.
 */
#include "kit/sandbox/StageManager.h"

#include "core/lib/Loading.h"
#include "engine/base/Chance.h"
#include "engine/base/Log.h"
#include "kit/ai/AiBehavior.h"
#include "kit/unit/UnitInfo.h"

namespace ember::kit {

namespace {

struct Side {
  std::string_view name, hp, dmg;
  float atkSpeed, moveSpeed;
};

constexpr Side kEnemy{"enemy", "1000", "2", 1, 1};
constexpr Side kSoldier{"soldier", "10000000", "4", 1.5f, 0.5f};
constexpr float kScatter = 0.5f;
constexpr Wait kOpening{2};
constexpr Wait kBetweenGroups{1};

void Spawn(const Side& side, Object& anchor, std::string animNumber) {
  const std::string name(side.name);
  // Each axis strays by at most 0.5 and z is kept, so an anchor at (3, 1) gets units between (2.5,
  // 0.5) and (3.5, 1.5).
  const Vec3 offset{chance().Float(-kScatter, kScatter), chance().Float(-kScatter, kScatter), 0};
  Object& unit = qzLib::Lib::loadPrefabToGameObj("obj/" + name, name, anchor.Position() + offset);
  unit.SetParent(anchor);
  UnitInfo& info = unit.Get<UnitInfo>();
  info.hp = side.hp;
  info.type = ATKTYPE::MELEE;
  info.dmg = side.dmg;
  info.skinName = "0_sword";
  info.animNumber = std::move(animNumber);
  info.atkSpeed = side.atkSpeed;
  info.moveSpeed = side.moveSpeed;
  // SetUp comes last, so that whatever it reads from UnitInfo is this side's values and not the
  // defaults.
  unit.Get<AiBehavior>().SetUp();
}

}  // namespace

void StageManager::SetEnemy() { Spawn(kEnemy, *enemyPos, "0"); }
void StageManager::SetSoldier() { Spawn(kSoldier, *soldierPos, "1"); }
void StageManager::SetSoldier1() { Spawn(kSoldier, *soldierPos1, "3"); }
void StageManager::SetSoldier2() { Spawn(kSoldier, *soldierPos2, "5"); }

Routine StageManager::Open() {
  co_await kOpening;
  co_await SetStage();
}

Routine StageManager::SetStage() {
  SetGroup(&StageManager::SetEnemy);
  SetGroup(&StageManager::SetSoldier);
  co_await kBetweenGroups;
  SetGroup(&StageManager::SetSoldier1);
  co_await kBetweenGroups;
  SetGroup(&StageManager::SetSoldier2);
}

// A missing template costs one error line and its own group.
void StageManager::SetGroup(void (StageManager::*setOne)()) {
  Guarded([&] {
    for (int i = 0; i < kGroupSize; ++i) (this->*setOne)();
  });
}

}  // namespace ember::kit
