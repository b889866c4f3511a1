/*
 * Puts soldiers and enemies on the field. The spawn methods take a unit from its pool near an
 * anchor, give it its values, add it to the list of its side and then call its SetUp. Squads and
 * waves sort their side by height once all members stand. The lists and the hit point totals live
 * in field_, which the methods share.
 */
#include "battle/stage/Spawner.h"

#include <algorithm>

#include "battle/effects/FieldPool.h"
#include "battle/stage/EnemyValues.h"
#include "battle/stage/Squad.h"
#include "battle/stage/StageKind.h"
#include "battle/stage/Wave.h"
#include "battle/units/Obj.h"
#include "core/Core.h"

namespace ember {
namespace {

// How far from its anchor a unit may stand.
constexpr Vec2 kSoldierSpread{0.2f, 0.6f};
constexpr Vec2 kEnemySpread{0.3f, 0.3f};
constexpr Vec2 kAngelSpread{0.2f, 0.1f};

constexpr Vec2 kFacingLeft{-1, 1};
constexpr float kPrisonerDepth = 1;
constexpr int kRearmostOrder = 11;

Vec3 Near(const Object& anchor, Vec2 spread) {
  const float aside = Lib::GetRanValue(-spread.x, spread.x);
  return anchor.Position() + Vec3(aside, Lib::GetRanValue(-spread.y, spread.y), 0);
}

Object& AnyOf(const std::vector<Ref<Object>>& anchors) {
  // The upper bound has to be exclusive for the index to fit. An empty list makes at() throw.
  return *anchors.at(Lib::GetRanIntValue(0, static_cast<int>(anchors.size())));
}

void Enlist(Obj& unit, UnitStruct values, UnitList& side) {
  // The values and the place in the list are settled before SetUp runs, so that it can find both.
  unit.unitStr = std::move(values);
  side.push_back(unit);
  unit.SetUp();
}

/// Who stands lowest on the screen comes first, and is drawn in front.
void SortByHeight(UnitList& side) {
  // This reorders the list itself, so indices into it change. Units of equal height keep their
  // order.
  std::ranges::stable_sort(side, {}, [](const Ref<Obj>& unit) { return unit->object().Position().y; });
  // Counts down to kRearmostOrder: three units get 13, 12 and 11, the lowest on the screen 13.
  int order = kRearmostOrder + static_cast<int>(side.size());
  for (const Ref<Obj>& unit : side) unit->object().order = --order;
}

}  // namespace

void Spawner::SpawnSquad() {
  // The total is rebuilt from the soldiers that follow; without the reset it would add to that of
  // the last squad.
  field_.solTotalHp = "0";
  for (const auto& [swordNum, sol] : MusterSquad()) SpawnSoldier(swordNum, *sol, GetPosOfSol());
  SetOrderSoldier();
}

Object& Spawner::GetPosOfSol() const {
  if (IsPrisonStage(field_.stageType) || field_.stageType == STAGETYPE::DRAGON) return AnyOf(field_.prisonPos);
  // AnyOf returns the object and not the list's entry, so the temporary list may go.
  return AnyOf({field_.soldierPos, field_.soldierPos1, field_.soldierPos2});
}

void Spawner::SpawnSoldier(int swordNum, const Solider& sol, Object& anchor) {
  Obj& soldier = Take<Obj>("soldier", Near(anchor, kSoldierSpread), &anchor);
  soldier.object().name = "sol" + std::to_string(++field_.num);
  Enlist(soldier, GetSolUnitInfo(swordNum, sol), field_.solList);
  // Read from the unit, since its values were moved there.
  field_.solTotalHp = Lib::PlusBiginteger(field_.solTotalHp, soldier.unitStr.hp);
}

void Spawner::SpawnNormalWave(int stage) {
  for (const WaveMember& member : NormalWave(stage)) SetEnemyNor(member, stage);
  EnemyOrderSoldier();
}

void Spawner::SetEnemyNor(const WaveMember& member, int stage) {
  SpawnEnemyAt(*field_.enemyPos, EnemyValues::GetEnemyNorUnitInfo(member.look, member.kind, stage), member.family);
}

void Spawner::SetEnemyAmbush(const WaveMember& member, const std::string& hp, const std::string& pw) {
  // The stage affects only hit points and damage, both replaced below by the table's; type, look
  // and speeds stay as for a normal enemy.
  UnitStruct values = EnemyValues::GetEnemyNorUnitInfo(member.look, member.kind, player().stageData.curStage);
  values.hp = hp;
  values.dmg = pw;
  SpawnEnemyAt(*field_.enemyPos, std::move(values), member.family);
}

void Spawner::SpawnAmbush(Node ambush) {
  for (const WaveMember& member : AmbushWave(ambush)) {
    SetEnemyAmbush(member, ambush["norhp"].Text(), ambush["norpower"].Text());
  }
  // The machine joins before the sorting, so it gets its draw order along with the others.
  SpawnEnemyAt(*field_.enemyPos1, EnemyValues::Machine(ambush), "mon_machine");
  EnemyOrderSoldier();
}

void Spawner::SpawnPrisoners(int floor) {
  for (int left = tables().json_Dungeon["prison"]["prisonnumber"][floor - 1].Int(); left > 0; --left) {
    // As a Vec2 the place loses the anchor's depth; kPrisonerDepth takes over. The parent is the
    // first prisonPos, whichever anchor was drawn.
    const Vec2 place = Near(AnyOf(field_.prisonEnemyPos), kEnemySpread);
    SpawnEnemy(EnemyValues::Prisoner(floor), "prison", {place, kPrisonerDepth}, *field_.prisonPos.at(0));
  }
  EnemyOrderSoldier();
}

void Spawner::SpawnAngels(int angelLv) {
  for (int left = tables().json_Dungeon["angel"]["angelnumber"][angelLv].Int(); left > 0; --left) {
    const Vec2 place = Near(*field_.angel_pos_01, kAngelSpread);
    SpawnEnemy(EnemyValues::Angel(angelLv), "angel", {place, 0}, *field_.angel_pos_01);
  }
  EnemyOrderSoldier();
}

Obj& Spawner::SpawnHero(UnitStruct values) {
  Obj& hero = Take<Obj>("hero", field_.enemyPos1->Position(), field_.enemyPos1.Get());
  hero.object().localScale = kFacingLeft;
  // Goes past SpawnEnemy, so the hero's hit points are not added to enemyTotalHp here.
  ShowBoss(hero, std::move(values));
  return hero;
}

void Spawner::ShowBoss(Obj& boss, UnitStruct values) {
  // Switched on first, as a boss need not come fresh from a pool.
  boss.SetActive(true);
  Enlist(boss, std::move(values), field_.enemyList);
}

void Spawner::SpawnEnemyAt(Object& anchor, UnitStruct values, std::string_view poolName) {
  SpawnEnemy(std::move(values), poolName, Near(anchor, kEnemySpread), anchor);
}

void Spawner::SpawnEnemy(UnitStruct values, std::string_view poolName, Vec3 position, Object& parent) {
  Obj& enemy = Take<Obj>(std::string(poolName), position, &parent);
  enemy.object().localScale = kFacingLeft;
  // Must come before Enlist, which is handed the values by move and may leave hp empty.
  field_.enemyTotalHp = Lib::PlusBiginteger(field_.enemyTotalHp, values.hp);
  Enlist(enemy, std::move(values), field_.enemyList);
}

void Spawner::SetOrderSoldier() { SortByHeight(field_.solList); }

void Spawner::EnemyOrderSoldier() { SortByHeight(field_.enemyList); }

}  // namespace ember
