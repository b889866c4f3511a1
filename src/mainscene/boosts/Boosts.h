#pragma once

#include "mainscene/boosts/BoostButton.h"

// The four boosts: their terms, and what each switches.
namespace ember {

class GManager;

/// Doubles a stat, by the main scene's flag that the stat service reads.
class DoubleBoost : public BoostButton {
 protected:
  DoubleBoost(const Terms& terms, bool GManager::*flag) : BoostButton(terms), flag_(flag) {}

 private:
  void SetBoost(bool isOn) override;

  bool GManager::*flag_;
};

struct Power2XUI : DoubleBoost {
  Power2XUI();
};
struct Gold2XItem : DoubleBoost {
  Gold2XItem();
};
struct HP2xUI : DoubleBoost {
  HP2xUI();
};

/// Runs the workshop's two automatic actions at their fastest.
class BurningItem : public BoostButton {
 public:
  BurningItem();

 private:
  void SetBoost(bool isOn) override;
  bool RequireUse() override;
};

}  // namespace ember
