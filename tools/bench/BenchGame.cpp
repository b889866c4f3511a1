/*
 * Sets up a saved game for benchmarks and drives it to the scene to be measured. The save is
 * written while the driver's argument is made, so it is on disk before the driver exists. Enter
 * must come before BeginEndlessMelee, which works on the main scene's level.
 */
#include "bench/BenchGame.h"

#include "battle/LevelManager.h"
#include "battle/bars/EnergyUi.h"
#include "battle/units/Damage.h"
#include "battle/units/Obj.h"
#include "engine/scene/Scenes.h"
#include "harness/SampleSaves.h"
#include "harness/TapOn.h"
#include "platform/desktop/launch/Device.h"

namespace ember {
namespace {

constexpr std::size_t kFullWave = 14;
constexpr double kLongestWait = 5;

Options WithSave(const std::string& dataDir, const std::function<void(Player&)>& edit) {
  Options options{.dataDir = dataDir, .assetDir = AssetDirBesideProgram(), .seed = 1};
  WriteSampleSave(options, edit);
  return options;
}

}  // namespace

BenchGame::BenchGame(const std::function<void(Player&)>& edit) : driver(WithSave(dataDir_.Path(), edit)) {
  driver.Wait(1);
}

void BenchGame::Enter() {
  TapOn(driver, "start");
  driver.WaitUntil([] { return scenes().ActiveName() == "mainSc"; }, kLongestWait);
}

void BenchGame::BeginEndlessMelee() {
  do {
    // The stage is set anew until a wave has exactly 14 enemies.
    level().SetStage(STAGETYPE::NOR);
    driver.WaitUntil([] { return level().isGameReady; }, kLongestWait);
  } while (level().enemyList.size() != kFullWave);
  // Hit points are decimal strings; this one is 10 to the power of 90. It goes to the units now in
  // the lists, so the wave must be complete first.
  const std::string endless = "1" + std::string(90, '0');
  for (const UnitList* side : {&level().solList, &level().enemyList}) {
    for (const Ref<Obj>& unit : *side) unit->dmg->hp = endless;
  }
  level().solEnergy->SetUp(endless);
  level().enemyEnergy->SetUp(endless);
}

void BenchGame::FailOnErrors(benchmark::State& state) {
  if (const auto errors = driver.TakeErrors(); !errors.empty()) state.SkipWithError(errors.front().c_str());
}

}  // namespace ember
