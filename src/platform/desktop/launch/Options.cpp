/*
 * Wraps a program's main: fills Options with defaults, lets the command line override them, runs
 * the program and turns exceptions into an exit status. Each flag is bound to the field it fills,
 * so one left out keeps its default. The default data directory is sought only after parsing and
 * only if no flag named one, since that search can throw.
 */
#include "platform/desktop/launch/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>
#include <random>

#include "platform/desktop/launch/Device.h"

namespace ember {
namespace {

constexpr int kCannotRun = 2;

/// CLI11 by itself would wrap a negative number round, and cut a huge one short.
std::string CheckSeed(const std::string& text) {
  std::uint64_t seed = 0;
  // Parsing stops at the first character that is no digit, so "12x" leaves end on the x and is
  // refused; "-1" and 2^64 come back as errors.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  return error == std::errc() && *end == '\0' ? "" : "\"" + text + "\" is not a whole number from 0 to 2^64 - 1";
}

// CLI11 takes an empty answer as a pass and any other as the message to show.
std::string CheckNotEmpty(const std::string& text) { return text.empty() ? "the value is empty" : ""; }

void Declare(CLI::App& app, Options& options) {
  const auto add = [&](const char* flag, const char* kind, auto& value, const char* help) {
    return app.add_option(flag, value, help)->type_name(kind)->check(CheckNotEmpty);
  };
  add("--data-dir", "DIR", options.dataDir, "Where the save lives (default: ~/.local/share/emberhost)");
  add("--settings", "FILE", options.settingsFile, "A JSON file that overrides single settings");
  add("--seed", "N", options.seed, "Makes all chance repeatable")->check(CheckSeed);
  add("--language", "NAME", options.language, "The device language: English, Korean or Japanese (default: by LANG)");
  add("--scene", "NAME", options.scene, "Opens the sandbox or a test scene instead of the game");
  app.set_version_flag("--version", app.get_name() + " " + AppVersion());
}

}  // namespace

int RunProgram(const std::string& name, const std::string& purpose, int argc, const char* const* argv,
               const std::function<void(const Options&)>& program) {
  CLI::App app(purpose, name);
  try {
    Options options{.assetDir = AssetDirBesideProgram(), .seed = std::random_device()(), .language = DeviceLanguage()};
    Declare(app, options);
    app.parse(argc, argv);
    if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
    program(options);
    return 0;
  } catch (const CLI::Success& helpOrVersion) {
    // Help and version requests arrive as exceptions, and exit prints their text and returns 0.
    // They derive from std::exception, so this handler has to stand first.
    return app.exit(helpOrVersion);
  } catch (const std::exception& error) {
    std::cerr << name << ": " << error.what() << '\n';
    return kCannotRun;
  }
}

}  // namespace ember
