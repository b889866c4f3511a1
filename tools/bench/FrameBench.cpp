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

/// A late game in its main scene, whose frames go as far as the draw calls.
class DrawnGame {
 public:
  DrawnGame() {
    game.Enter();
    game.driver.Wait(1);
    TapOn(game.driver, "attendance/close");
  }

  void RunFrame() {
    const DrawList* list = nullptr;
    frames_.Time([&] {
      game.driver.Step();
      list = &game.driver.engine().Draw();
    });
    batching_.Time([&] { mostCalls_ = std::max(mostCalls_, renderer_.Draw(*list)); });
  }

  void Report(benchmark::State& state) {
    frames_.Report(state, "frame");
    batching_.Report(state, "batching");
    state.counters["most_draw_calls"] = mostCalls_;
    game.FailOnErrors(state);
  }

  BenchGame game{MakeUndisturbedLateGame};

 private:
  NoCanvas canvas_;
  Font font_;
  Renderer renderer_{canvas_, resources().atlas(), font_};
  Laps frames_, batching_;
  int mostCalls_ = 0;
};

void BusiestFrame(benchmark::State& state, const char* menu) {
  DrawnGame drawn;
  Driver& driver = drawn.game.driver;
  drawn.game.BeginEndlessMelee();
  TapOn(driver, "boosts/burning");
  if (menu) TapOn(driver, menu);
  // Past the buttons, whose timers would end them.
  for (const char* skill : {"areaatk", "powerup", "shield", "speedup"}) level().SetSkill(skill);
  driver.Wait(3);

  for (auto _ : state) drawn.RunFrame();
  drawn.Report(state);
  const bool isStillBusy = level().solList.size() == kFullSquad && level().isArea && workshop().isBuringMode;
  if (!isStillBusy) state.SkipWithError("the fight has calmed down");
}
BENCHMARK_CAPTURE(BusiestFrame, board, nullptr)->Unit(benchmark::kMillisecond)->Iterations(kFrames);
BENCHMARK_CAPTURE(BusiestFrame, growth, "menu_growth")->Unit(benchmark::kMillisecond)->Iterations(kFrames);
BENCHMARK_CAPTURE(BusiestFrame, army, "menu_darkworld")->Unit(benchmark::kMillisecond)->Iterations(kFrames);

/// Five minutes of stages and menus show more pictures than the renderer's texture holds, which must not cost draw
/// calls.
void LongSession(benchmark::State& state) {
  constexpr const char* kMenus[] = {"menu_growth", "menu_darkworld", "menu_relic", "menu_dungeon", "menu_store"};
  constexpr int kFramesPerMenu = 10 * 60;
  DrawnGame drawn;
  int frame = 0;
  for (auto _ : state) {
    if (frame % kFramesPerMenu == 0) TapOn(drawn.game.driver, kMenus[frame / kFramesPerMenu % std::size(kMenus)]);
    ++frame;
    drawn.RunFrame();
  }
  drawn.Report(state);
}
BENCHMARK(LongSession)->Unit(benchmark::kMillisecond)->Iterations(5 * 60 * 60);

/// All the work but the drawing. tools/bench/window/run measures the whole, which must take under 0.3 s.
void StartButtonToMainScene(benchmark::State& state) {
  BenchGame game(MakeLateGame);
  for (auto _ : state) game.Enter();
  game.FailOnErrors(state);
}
BENCHMARK(StartButtonToMainScene)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace ember
