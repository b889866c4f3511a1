/*
 * Plays a number of random runs one after the other, each with the next seed, and exits with 1 if
 * any has failed. Run works out the save, the language and the monkey's dice from the seed, and
 * plays in a data directory of its own. The controls picked in runs without a finding are gathered
 * for the count and the list at the end.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <set>

#include "harness/SampleSaves.h"
#include "monkey/Monkey.h"
#include "platform/desktop/launch/Device.h"
#include "platform/services/LocalServices.h"

namespace ember {
namespace {

struct Origin {
  const char* name;
  // Null means that no save is written, so the game starts as new.
  void (*edit)(Player&);
};

constexpr Origin kOrigins[] = {{"new", nullptr}, {"middle", MakeMiddleGame}, {"late", MakeLateGame}};
constexpr const char* kLanguages[] = {"English", "Korean", "Japanese"};
/// Fixed, so that midnight falls on the same action whenever a run is repeated.
constexpr double kLaunchTime = 2'000'000'000;

/// Everything about a run follows from its seed. A failed run leaves its data directory, with a last picture in it.
bool Run(std::uint64_t seed, int actions, std::set<std::string>& controlsTried) {
  const Origin& origin = kOrigins[seed % std::size(kOrigins)];
  // The extra seed / 3 shifts the languages after every three seeds: seeds 0 to 2 take languages
  // 0, 1, 2, seeds 3 to 5 take 1, 2, 0, and seeds 6 to 8 take 2, 0, 1. So nine seeds in a row meet
  // each save in each language once.
  const Options options{
      .dataDir = std::filesystem::temp_directory_path() / fmt::format("emberhost-monkey-{}-{}", getpid(), seed),
      .assetDir = AssetDirBesideProgram(),
      .seed = seed,
      .language = kLanguages[(seed + seed / std::size(kOrigins)) % std::size(kLanguages)]};
  // Made before the driver, so that a crash while the game starts is reported with its seed, and
  // destroyed after it.
  Trail trail(fmt::format("seed {} ({} game, {})", seed, origin.name, options.language));
  if (origin.edit) WriteSampleSave(options, origin.edit);
  // The clock is set at the first launch only, so that a later launch does not throw the time
  // back.
  Driver driver(options, [isFirst = true](Driver& launched) mutable {
    if (std::exchange(isFirst, false)) launched.outside().time.SetSteppedTime(kLaunchTime);
  });
  Monkey monkey(driver, seed, trail);
  try {
    monkey.Play(actions);
  } catch (const std::exception& finding) {
    trail.Print();
    driver.Shot(options.dataDir + "/last.png");
    fmt::print(stderr, "FOUND with seed {}: {}\nSee {}/last.png\n\n", seed, finding.what(), options.dataDir);
    return false;
  }
  for (const auto& [path, picks] : monkey.Picks()) controlsTried.insert(path);
  std::filesystem::remove_all(options.dataDir);
  return true;
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
  std::uint64_t firstSeed = 0;
  int runs = 9, actions = 2500;
  bool listsControls = false;
  CLI::App app("Plays Emberhost at random, and reports what breaks.", "monkey");
  app.add_option("--seed", firstSeed, "Of the first run; each further run takes the next")->capture_default_str();
  app.add_option("--runs", runs, "Nine cover three saves in three languages")->capture_default_str();
  app.add_option("--actions", actions, "In each run")->capture_default_str();
  app.add_flag("--controls", listsControls, "Lists the controls that were tried");
  CLI11_PARSE(app, argc, argv);

  std::set<std::string> controlsTried;
  int failures = 0;
  // A failed run adds one and does not stop the runs after it.
  for (int run = 0; run < runs; ++run) failures += !ember::Run(firstSeed + run, actions, controlsTried);
  if (listsControls) {
    for (const std::string& path : controlsTried) fmt::print("{}\n", path);
  }
  fmt::print("{} runs of {} actions on {} controls: {} failed\n", runs, actions, controlsTried.size(), failures);
  return failures > 0;
}
