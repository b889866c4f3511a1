#pragma once

#include "bot/Chore.h"

namespace ember {

/// Watches the field: uses the skills, catches the goblin, and sits through the ads of the boosts when a mission
/// asks for one or the squad is stuck.
class Captain : public Chore {
 public:
  explicit Captain(Navigator& navigator) : Chore(navigator, "the field", 3) {}

 private:
  void Tend() override;
  void UseSkills();
  void TakeBoosts();
  void CatchGoblin();

  int bestStage_ = 0;
  double bestStageAt_ = 0;
};

}  // namespace ember
