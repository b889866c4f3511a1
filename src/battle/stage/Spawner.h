#pragma once

#include <string_view>

#include "battle/LevelManager.h"
#include "battle/units/UnitStruct.h"
#include "engine/data/Node.h"

namespace ember {

struct Solider;
struct WaveMember;

/// Places units on the stage driver's field, and keeps its lists and totals in step.
class Spawner {
 public:
  explicit Spawner(LevelManager& field) : field_(field) {}

  void SpawnSquad();
  void SpawnNormalWave(int stage);
  void SpawnAmbush(Node ambush);
  void SpawnPrisoners(int floor);
  void SpawnAngels(int angelLv);
  Obj& SpawnHero(UnitStruct values);
  /// Shows a unit that belongs to the scene and lists it as an enemy. Bosses do not count towards the enemies' total.
  void ShowBoss(Obj& boss, UnitStruct values);

 private:
  Object& GetPosOfSol() const;
  void SpawnSoldier(int swordNum, const Solider& sol, Object& anchor);
  void SetEnemyNor(const WaveMember& member, int stage);
  void SetEnemyAmbush(const WaveMember& member, const std::string& hp, const std::string& pw);
  void SpawnEnemy(UnitStruct values, std::string_view poolName, Vec3 position, Object& parent);
  void SpawnEnemyAt(Object& anchor, UnitStruct values, std::string_view poolName);
  void SetOrderSoldier();
  void EnemyOrderSoldier();

  LevelManager& field_;
};

}  // namespace ember
