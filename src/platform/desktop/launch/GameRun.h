#pragma once

#include "engine/Engine.h"
#include "engine/base/Action.h"
#include "platform/desktop/launch/DataDirLock.h"
#include "platform/desktop/launch/Options.h"
#include "platform/desktop/render/Font.h"
#include "platform/services/LocalServices.h"

namespace ember {

/// One launch of the game, with or without a window: its data directory, font, services and engine.
class GameRun {
 public:
  /// `install` registers the game's scenes with the new engine; none is opened yet. A bad option is an Error.
  GameRun(const Options& options, LocalServices::Mode mode, const Action& install);

  Engine& engine() { return engine_; }
  LocalServices& outside() { return *outside_; }
  Font& font() { return *font_; }

  static void RequireScene(const std::string& name);
  /// Runs one frame, and quits after it if the game wishes to.
  void Step(double seconds);

 private:
  Host MakeHost(const Options& options, LocalServices::Mode mode);

  DataDirLock lock_;
  std::shared_ptr<Font> font_ = std::make_shared<Font>();
  /// Owned by the engine.
  LocalServices* outside_ = nullptr;
  Engine engine_;
};

}  // namespace ember
