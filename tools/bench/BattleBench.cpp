// A full squad against a full wave, with a full board, must run at 500 times real time when it is not drawn, and create
// no object once the pools are warm.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "battle/LevelManager.h"
#include "battle/bars/EnergyUi.h"
#include "battle/units/Damage.h"
#include "battle/units/Obj.h"
#include "core/Core.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/widgets/Grid.h"
#include "harness/Driver.h"
#include "platform/desktop/launch/Device.h"

namespace ember {
namespace {

constexpr int kSquad = 12;
constexpr std::size_t kWave = 14;
constexpr int kPieces = 40;
constexpr int kStage = 150;
constexpr double kWarmUpSeconds = 120;

/// The main scene on a data directory of its own, with a full board and squad.
class FullGame {
 public:
  FullGame() : driver({.dataDir = dataDir_, .assetDir = AssetDirBesideProgram(), .seed = 1}) {
    driver.Wait(1);
    Player& save = driver.Record();
    save.baseData.isPrologue = save.baseData.isFirstIn = false;
    save.baseData.isTutorialEnd = save.baseData.isReviewConfirm = true;
    save.stageData.curStage = save.stageData.bestStage = kStage;
    save.dic_Production.at("SOLDIER").p_Val = std::to_string(kSquad);
    for (int key = 0; key < kPieces; ++key) {
      const Vec3 place(Vec2(7.3f, -0.1f) + Grid::PlaceOf(key, 8) * Vec2(0.11f, -0.12f), 0);
      save.p_SwordList.push_back(std::make_shared<P_Sword>(P_Sword{place, key % 10, key}));
    }
    data().StartData();
    driver.WaitUntil([] { return scenes().ActiveName() == "mainSc"; }, 10);
  }
  ~FullGame() {
    driver.Close();
    std::filesystem::remove_all(dataDir_);
  }

 private:
  std::string dataDir_ = std::filesystem::temp_directory_path() / ("emberhost-bench-" + std::to_string(getpid()));

 public:
  Driver driver;
};

void MeasureFrames(benchmark::State& state, Driver& driver) {
  driver.Wait(kWarmUpSeconds);
  const int objects = world().ObjectCount();
  for (auto _ : state) driver.Step();
  state.counters["times_real_time"] = {Driver::kFrame, benchmark::Counter::kIsIterationInvariantRate};
  state.counters["objects_created"] = world().ObjectCount() - objects;
  if (const auto errors = driver.TakeErrors(); !errors.empty()) state.SkipWithError(errors.front().c_str());
}

/// The worst case: nobody falls, so all 26 swing in every frame measured.
void EndlessMelee(benchmark::State& state) {
  FullGame game;
  while (level().enemyList.size() != kWave) {
    level().SetStage(STAGETYPE::NOR);
    game.driver.WaitUntil([] { return level().isGameReady; }, 5);
  }
  const std::string endless = "1" + std::string(30, '0');
  for (const UnitList* side : {&level().solList, &level().enemyList}) {
    for (const Ref<Obj>& unit : *side) unit->dmg->hp = endless;
  }
  level().solEnergy->SetUp(endless);
  level().enemyEnergy->SetUp(endless);
  MeasureFrames(state, game.driver);
}
BENCHMARK(EndlessMelee)->Unit(benchmark::kMicrosecond)->Iterations(100'000);

/// With spawns, marches, deaths and transitions.
void StageAfterStage(benchmark::State& state) {
  FullGame game;
  MeasureFrames(state, game.driver);
}
BENCHMARK(StageAfterStage)->Unit(benchmark::kMicrosecond)->Iterations(100'000);

}  // namespace
}  // namespace ember
