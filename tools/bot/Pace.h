#pragma once

#include <span>
#include <string_view>

namespace ember {

/// A moment of the game, and the hours between which a sensible player should reach it.
struct Moment {
  std::string_view name;
  bool (*isReached)();
  double earliest, latest;
  /// The moment from which those hours count; empty for the launch.
  std::string_view since = {};
};

inline constexpr std::string_view kMainScene = "main scene";
/// Before the best stage is `kPacedStages`, a new one never takes longer than this.
inline constexpr double kLongestWaitHours = 0.5;
inline constexpr int kPacedStages = 1000;

/// The pace that the tables are tuned to. All but the first can only be tested in the main scene.
std::span<const Moment> Pace();

}  // namespace ember
