#pragma once

#include <limits>

#include "engine/time/Clock.h"

namespace ember::kit {

/// Counts fixed steps since something was last done. It starts ready.
class Cooldown {
 public:
  void Step() { elapsed_ += kFixedStep; }
  /// Starts again if `seconds` have passed, and answers whether they had.
  bool TryUse(float seconds) {
    if (elapsed_ + Clock::kTolerance < seconds) return false;
    elapsed_ = 0;
    return true;
  }

 private:
  double elapsed_ = std::numeric_limits<double>::infinity();
};

}  // namespace ember::kit
