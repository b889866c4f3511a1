/*
 * Mixes a 64-bit counter into draws and scales each one to the range asked for.
 */
#include "engine/base/Chance.h"

namespace ember {

int Chance::Int(int min, int max) {
  // An empty range takes no draw.
  if (max <= min) return min;
  // Widened first, since the difference can overflow an int. Int(3, 7) has span 4 and gives 3 to
  // 6.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Chance::Float(float min, float max) {
  constexpr std::uint64_t kSteps = (1 << 24) - 1;
  const double share = static_cast<double>(Next() & kSteps) / kSteps;
  return static_cast<float>(min + (double{max} - min) * share);
}

// The SplitMix64 generator.
std::uint64_t Chance::Next() {
  std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
  return mixed ^ mixed >> 31;
}

}  // namespace ember
