/*
 * Reads the command line, then plays the bot for the given hours with its report on standard
 * output. Errors go to standard error, so they do not mix with the lines of JSON.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "bot/Bot.h"
#include "platform/desktop/launch/Device.h"

int main(int argc, char** argv) {
  constexpr int kCannotRun = 2;
  constexpr double kMostHours = 10'000;
  // The process id gives each running bot a save directory of its own, so two at once do not share
  // one.
  ember::Options options{
      .dataDir = std::filesystem::temp_directory_path() / ("emberhost-bot-" + std::to_string(getpid())),
      .assetDir = ember::AssetDirBesideProgram(),
      .seed = 1};
  double hours = 2;
  bool resumes = false;
  CLI::App app("Plays a new game of Emberhost sensibly, and reports its pace in lines of JSON.", "bot");
  app.add_option("--seed", options.seed, "The same seed gives the same run")->capture_default_str();
  app.add_option("--hours", hours, "Of play")->capture_default_str()->check(CLI::Range(0.0, kMostHours));
  app.add_option("--data-dir", options.dataDir, "Where to leave the save (default: a new temporary directory)");
  app.add_flag("--resume", resumes, "Plays on from the save in the data directory; the pace then means nothing");
  try {
    app.parse(argc, argv);
    ember::Bot(options, resumes, std::cout).Play(hours);
    return 0;
  } catch (const CLI::Success& help) {
    // Help arrives as an exception too. `CLI::Success` also derives from `std::exception`, so its
    // handler has to come first, or asking for help would return 2.
    return app.exit(help);
  } catch (const std::exception& error) {
    std::cerr << "bot: " << error.what() << '\n';
    return kCannotRun;
  }
}
