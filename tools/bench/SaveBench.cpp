// Saving happens inside a frame: a late-game record must be ready for the disk in under 5 ms.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/save/AESCrypto.h"
#include "core/save/Playable.h"
#include "core/save/RecordGraph.h"
#include "core/save/RecordJson.h"
#include "core/save/SampleGames.h"
#include "platform/desktop/launch/Device.h"

namespace ember {
namespace {

/// The sample games are the tests' own, which find the tables from there.
void EnterBuildFolder(const benchmark::State&) {
  std::filesystem::current_path(std::filesystem::path(AssetDirBesideProgram()).parent_path());
}

void SaveLateGame(benchmark::State& state) {
  const Player player = SampleGames().LateGame();
  const AESCrypto cipher(kTestPassPhrase);
  for (auto _ : state) benchmark::DoNotOptimize(cipher.AESEncrypt128(ObjectToJson(player)));
}
BENCHMARK(SaveLateGame)->Setup(EnterBuildFolder)->Unit(benchmark::kMillisecond);

void LoadAndCheckLateGame(benchmark::State& state) {
  const SampleGames games;
  const AESCrypto cipher(kTestPassPhrase);
  const std::string file = cipher.AESEncrypt128(ObjectToJson(games.LateGame()));
  for (auto _ : state) RequirePlayable(JsonToOject(cipher.AESDecrypt128(file)).value(), games.context.tables);
}
BENCHMARK(LoadAndCheckLateGame)->Setup(EnterBuildFolder)->Unit(benchmark::kMillisecond);

void PackLateGameForTheCloud(benchmark::State& state) {
  const Player player = SampleGames().LateGame();
  for (auto _ : state) benchmark::DoNotOptimize(ObjectToByteArray(player));
}
BENCHMARK(PackLateGameForTheCloud)->Setup(EnterBuildFolder)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ember
