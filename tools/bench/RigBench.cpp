/*
 * Measures two costs of a rig apart: moving its playhead on, and working out a pose. Loading
 * happens before the timed loops.
 */
#include <benchmark/benchmark.h>

#include "engine/data/Resources.h"
#include "engine/rig/Playhead.h"
#include "engine/rig/RigData.h"
#include "platform/desktop/launch/Device.h"

namespace ember {
namespace {

constexpr float kFrame = 1.f / 60;

// The order of the members matters: `rig` is built from `resources`, and `walk` refers to an
// animation found through `rig`.
struct WalkingSoldier {
  Resources resources{AssetDirBesideProgram()};
  RigData rig{resources, "soldier"};
  const RigData::Animation& walk = *rig.FindAnimation("36_sol_walk");
};

/// All that a rig costs in a frame in which it is not drawn.
void AdvanceARig(benchmark::State& state) {
  const WalkingSoldier soldier;
  Playhead playhead(*soldier.walk.motion, true);
  for ([[maybe_unused]] auto frame : state) {
    if (playhead.Advance(kFrame)) benchmark::DoNotOptimize(playhead.TakeEvent());
  }
}
BENCHMARK(AdvanceARig);

void PoseARig(benchmark::State& state) {
  const WalkingSoldier soldier;
  for ([[maybe_unused]] auto frame : state) {
    // The time is the same in each round, and looking up the clip is part of what is measured.
    benchmark::DoNotOptimize(soldier.rig.ClipOf(soldier.walk, soldier.rig.skins().front()).Pose(kFrame));
  }
}
BENCHMARK(PoseARig);

}  // namespace
}  // namespace ember
