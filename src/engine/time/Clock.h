#pragma once

#include <cstdint>

namespace ember {

/// The length of a fixed step, in seconds of game time.
inline constexpr float kFixedStep = 0.02f;

/// The engine's time, in seconds. Game time is scaled, and counts at most a third of a second for one frame.
struct Clock {
  /// Sums of frame lengths fall a hair short of round numbers; a deadline this near counts as reached.
  static constexpr double kTolerance = 1e-6;

  float timeScale = 1;
  /// This frame's length in game time, and without the time scale.
  float delta = 0;
  float unscaledDelta = 0;
  double time = 0;
  /// Since start-up, neither scaled nor capped.
  double realTime = 0;
  std::int64_t frame = 0;

  bool HasReached(double deadline) const { return time + kTolerance >= deadline; }
};

Clock& frameClock();

}  // namespace ember
