#pragma once

#include "battle/units/Obj.h"

namespace ember {

/// What all marching enemies share: they hunt the squad, and take their step before they look whether they are in
/// reach.
class FoeObj : public Obj {
 public:
  void SetUp() override;
  void StartStage() override { ChaseClosest(); }

 protected:
  using Obj::Obj;

 private:
  void Approach(Vec2 goal) override;
};

/// A prisoner: a soldier in chains, who moves like one and carries no gold.
class PrisonEnemyObj : public FoeObj {
 public:
  PrisonEnemyObj() : FoeObj("_sol_") {}
};

}  // namespace ember
