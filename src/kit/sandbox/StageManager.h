#pragma once

#include "core/lib/SingleTon.h"

namespace ember::kit {

/// Stages the sandbox's battle, ten enemies against three groups of ten soldiers, and then leaves it to their brains.
class StageManager : public SingleTon<StageManager> {
 public:
  static constexpr int kGroupSize = 10;

  /// Each group appears around its anchor, and becomes its children.
  Ref<Object> enemyPos, soldierPos, soldierPos1, soldierPos2;

  /// Each spawns one unit.
  void SetEnemy();
  void SetSoldier();
  void SetSoldier1();
  void SetSoldier2();

 private:
  void OnFirstFrame() override { StartRoutine(Open()); }
  Routine Open();
  Routine SetStage();
  void SetGroup(void (StageManager::*setOne)());
};

}  // namespace ember::kit
