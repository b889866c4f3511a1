// A full squad against a full wave, with a full board, must run at 500 times real time when it is not drawn, and create
// no object once the pools are warm.
#include "bench/BenchGame.h"
#include "core/Core.h"
#include "engine/scene/World.h"
#include "engine/widgets/Grid.h"

namespace ember {
namespace {

constexpr int kSquad = 12;
constexpr int kPieces = 40;
constexpr int kStage = 150;
constexpr double kWarmUpSeconds = 120;

void FillBoardAndSquad(Player& save) {
  save.baseData.isFirstIn = false;
  save.baseData.isReviewConfirm = true;
  save.stageData.curStage = save.stageData.bestStage = kStage;
  save.dic_Production.at("SOLDIER").p_Val = std::to_string(kSquad);
  for (int key = 0; key < kPieces; ++key) {
    const Vec3 place(Vec2(7.3f, -0.1f) + Grid::PlaceOf(key, 8) * Vec2(0.11f, -0.12f), 0);
    save.p_SwordList.push_back(std::make_shared<P_Sword>(P_Sword{place, key % 10, key}));
  }
}

void MeasureFrames(benchmark::State& state, BenchGame& game) {
  game.driver.Wait(kWarmUpSeconds);
  const int objects = world().ObjectCount();
  for (auto _ : state) game.driver.Step();
  state.counters["times_real_time"] = {Driver::kFrame, benchmark::Counter::kIsIterationInvariantRate};
  state.counters["objects_created"] = world().ObjectCount() - objects;
  game.FailOnErrors(state);
}

void EndlessMelee(benchmark::State& state) {
  BenchGame game(FillBoardAndSquad);
  game.Enter();
  game.BeginEndlessMelee();
  MeasureFrames(state, game);
}
BENCHMARK(EndlessMelee)->Unit(benchmark::kMicrosecond)->Iterations(100'000);

/// With spawns, marches, deaths and transitions.
void StageAfterStage(benchmark::State& state) {
  BenchGame game(FillBoardAndSquad);
  game.Enter();
  MeasureFrames(state, game);
}
BENCHMARK(StageAfterStage)->Unit(benchmark::kMicrosecond)->Iterations(100'000);

}  // namespace
}  // namespace ember
