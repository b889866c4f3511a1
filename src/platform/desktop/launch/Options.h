#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace ember {

/// How to run the game.
struct Options {
  std::string dataDir;
  std::string assetDir;
  /// A JSON file whose keys override those of the shipped settings; empty for none.
  std::string settingsFile;
  std::uint64_t seed = 0;
  std::string language = "English";
  std::string scene = "startSc";
};

/// The body of a `main`: reads the command line, runs `program` and answers the exit status. Whatever keeps the program
/// from running gets one line on stderr and status 2.
int RunProgram(const std::string& name, const std::string& purpose, int argc, const char* const* argv,
               const std::function<void(const Options&)>& program);

}  // namespace ember
