#include <iostream>
#include <optional>

#include "engine/base/Log.h"
#include "platform/desktop/Desktop.h"
#include "scenes/Game.h"

namespace ember {
namespace {

void Play(const Options& options) {
  // The test scene's buttons answer in the log, of which the game itself shows only the errors.
  std::optional<LogCapture> wholeLog;
  if (options.scene == "tests") {
    wholeLog.emplace([](LogLevel level, std::string_view line) {
      std::cerr << (level == LogLevel::Error ? "error: " : "") << line << '\n';
    });
  }
  PlayOnDesktop(options, InstallGame);
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
  return ember::RunProgram("emberhost", "Forge swords, merge them, and let your host do the fighting.", argc, argv,
                           ember::Play);
}
