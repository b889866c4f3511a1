#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/rig/Rig.h"
#include "engine/scene/World.h"
#include "engine/widgets/Sprite.h"
#include "platform/desktop/launch/Device.h"

namespace ember {
namespace {

/// Stands for a unit: a little work in every frame and every fixed step.
class Walker : public Component {
  void OnFrame() override { object().localRotation += 1; }
  void OnFixedStep() override { object().localPosition.x += 1; }
};

// 600 active objects, 40 of them walking rigs, among as many switched-off ones as the argument says.
void StepWithoutDrawing(benchmark::State& state) {
  constexpr int kActive = 600, kRigs = 40;
  Engine engine({.assetDir = AssetDirBesideProgram()});
  for (int i = 0; i < kActive + state.range(0); ++i) {
    Object& object = world().Root().AddChild("object");
    object.Add<Sprite>();
    if (i < kRigs || i >= kActive) object.Add<Walker>();
    if (i < kRigs) {
      Rig& rig = object.Add<Rig>();
      rig.Load("soldier");
      rig.Play("0_sol_walk", true);
    }
    object.SetActive(i < kActive);
  }
  for ([[maybe_unused]] auto frame : state) engine.Step(1.0 / 60);
}
BENCHMARK(StepWithoutDrawing)->Arg(0)->Arg(2400)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ember
