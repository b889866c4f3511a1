#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace ember {

/// A running engine with an empty world. The test fails on any error line that it has not taken.
class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  /// The host of the next engine; tests run in the build folder, beside the baked assets.
  virtual Host MakeHost() { return {.assetDir = EMBER_ASSET_DIR}; }

  void SetUp() override { RestartEngine(); }
  void TearDown() override {
    engine.reset();
    EXPECT_THAT(errors_, testing::IsEmpty()) << "unexpected error lines";
  }

  void RestartEngine() {
    engine.reset();
    engine.emplace(MakeHost());
  }
  void Frames(long count = 1) {
    while (count-- > 0) engine->Step(kFrame);
  }
  void Seconds(double seconds) { Frames(std::lround(seconds / kFrame)); }
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

  /// A component on a new active object of its own.
  template <class T, class... Arguments>
  T& Spawn(Arguments&&... arguments) {
    return world().Root().AddChild("test").Add<T>(std::forward<Arguments>(arguments)...);
  }

  std::optional<Engine> engine;

 private:
  std::vector<std::string> errors_;
  LogCapture capture_{[this](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors_.emplace_back(line);
  }};
};

}  // namespace ember
