#pragma once

#include <vector>

#include "mainscene/mines/MineShaft.h"

namespace ember {

/// The seven mines, and the auto-mining that restarts them. Countdowns resume with the seconds that they had.
class Mines : public Component {
 public:
  /// From the top down; made when this is created.
  std::vector<Ref<MineShaft>> shafts;

  /// Some mine that has been opened is not being dug.
  bool IsAnyIdle() const;
  void ClickAutoMining();
  float AutoMiningRemaining() const { return TimerRemaining(&Mines::EndAutomining); }
  void StoreTimes() const;

 private:
  void OnCreate() override { SetUpMine(); }
  void SetUpMine();
  void RunAutoMining(float seconds);
  void EndAutomining();
};

}  // namespace ember
