#pragma once

#include <string>

#include "harness/Driver.h"

namespace ember {

/// Carries out drive's commands. A command that is malformed or fails says so among its answer's `errors`.
class Commands {
 public:
  explicit Commands(Driver& driver) : driver_(driver) {}

  /// Takes one line, and answers one line of JSON.
  std::string Answer(const std::string& line);
  /// The command `quit` was given. After the game's own quit, commands are still answered.
  bool AreOver() const { return areOver_; }

 private:
  Driver& driver_;
  bool areOver_ = false;
};

}  // namespace ember
