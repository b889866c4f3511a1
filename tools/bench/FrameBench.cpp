// The busiest frame has 12 soldiers against 14 enemies of all families, every skill running, the forge burning and a
// menu open. Its rules and draw list may take 0.5 ms on average and 2 ms at the 99th percentile, in 40 draw calls.
#include <algorithm>
#include <ctime>
#include <numeric>

#include "battle/LevelManager.h"
#include "bench/BenchGame.h"
#include "core/Core.h"
#include "economy/ProductionManager.h"
#include "engine/Engine.h"
#include "engine/data/Resources.h"
#include "harness/NoCanvas.h"
#include "harness/SampleSaves.h"
#include "harness/TapOn.h"
#include "platform/desktop/render/Font.h"
#include "platform/desktop/render/Renderer.h"

namespace ember {
namespace {

constexpr std::size_t kFullSquad = 12;
/// The forge burns for 30 s.
constexpr int kFrames = 25 * 60;

/// The processor time that one kind of work took in each frame.
class Laps {
 public:
  void Time(const auto& work) {
    const double start = Now();
    work();
    milliseconds_.push_back(Now() - start);
  }

  void Report(benchmark::State& state, const std::string& name) {
    std::ranges::sort(milliseconds_);
    const std::size_t count = milliseconds_.size();
    state.counters[name + "_mean_ms"] = std::reduce(milliseconds_.begin(), milliseconds_.end()) / count;
    state.counters[name + "_p99_ms"] = milliseconds_[count * 99 / 100];
  }

 private:
  static double Now() {
    timespec time;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
  }

  std::vector<double> milliseconds_;
};

void BusiestFrame(benchmark::State& state, const char* menu) {
  BenchGame game(MakeUndisturbedLateGame);
  Driver& driver = game.driver;
  game.Enter();
  driver.Wait(1);
  TapOn(driver, "attendance/close");
  game.BeginEndlessMelee();
  TapOn(driver, "boosts/burning");
  if (menu) TapOn(driver, menu);
  // Past the buttons, whose timers would end them.
  for (const char* skill : {"areaatk", "powerup", "shield", "speedup"}) level().SetSkill(skill);
  driver.Wait(3);

  NoCanvas canvas;
  Font font;
  Renderer renderer(canvas, resources().atlas(), font);
  Laps frames, batching;
  int mostCalls = 0;
  for (auto _ : state) {
    const DrawList* list = nullptr;
    frames.Time([&] {
      driver.Step();
      list = &driver.engine().Draw();
    });
    batching.Time([&] { mostCalls = std::max(mostCalls, renderer.Draw(*list)); });
  }
  frames.Report(state, "frame");
  batching.Report(state, "batching");
  state.counters["most_draw_calls"] = mostCalls;
  const bool isStillBusy = level().solList.size() == kFullSquad && level().isArea && workshop().isBuringMode;
  if (!isStillBusy) state.SkipWithError("the fight has calmed down");
  game.FailOnErrors(state);
}
BENCHMARK_CAPTURE(BusiestFrame, board, nullptr)->Unit(benchmark::kMillisecond)->Iterations(kFrames);
BENCHMARK_CAPTURE(BusiestFrame, growth, "menu_growth")->Unit(benchmark::kMillisecond)->Iterations(kFrames);
BENCHMARK_CAPTURE(BusiestFrame, army, "menu_darkworld")->Unit(benchmark::kMillisecond)->Iterations(kFrames);

/// All the work but the drawing. tools/bench/window/run measures the whole, which must take under 0.3 s.
void StartButtonToMainScene(benchmark::State& state) {
  BenchGame game(MakeLateGame);
  for (auto _ : state) game.Enter();
  game.FailOnErrors(state);
}
BENCHMARK(StartButtonToMainScene)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace ember
