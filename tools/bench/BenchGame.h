#pragma once

#include <benchmark/benchmark.h>

#include "harness/Driver.h"
#include "support/TempDir.h"

namespace ember {

/// A saved game at its title, on a data directory of its own.
class BenchGame {
 public:
  explicit BenchGame(const std::function<void(Player&)>& edit);

  /// Taps Start, and steps until the main scene stands.
  void Enter();
  /// The worst case: a full wave comes and nobody falls, so everybody swings in every frame from now on.
  void BeginEndlessMelee();
  /// A figure from a game that went wrong is worth nothing.
  void FailOnErrors(benchmark::State& state);

 private:
  TempDir dataDir_;

 public:
  Driver driver;
};

}  // namespace ember
