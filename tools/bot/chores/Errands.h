#pragma once

#include "bot/Chore.h"

namespace ember {

/// Claims the mission's reward, and does the fixed missions that nothing else would lead to.
class Errands : public Chore {
 public:
  explicit Errands(Navigator& navigator) : Chore(navigator, "the missions", 10) {}

 private:
  void Tend() override;
  /// By dragging the picker's slider to that share of the best stage.
  void GoToStage(float share);
  void LockAndUnlockASword();
};

}  // namespace ember
