/*
 * Sets up one launch and steps it. Members are built in the order of their declaration: the lock
 * claims the data directory, the font loads, and the engine is built from what MakeHost gathers;
 * the scenes are installed last.
 */
#include "platform/desktop/launch/GameRun.h"

#include "engine/base/Error.h"
#include "engine/scene/Scenes.h"
#include "platform/desktop/launch/Device.h"
#include "platform/desktop/launch/Settings.h"

namespace ember {

GameRun::GameRun(const Options& options, LocalServices::Mode mode, const Action& install)
    : lock_(options.dataDir), engine_(MakeHost(options, mode)) {
  install();
}

void GameRun::RequireScene(const std::string& name) {
  if (!scenes().Has(name)) throw Error("there is no scene \"" + name + "\"");
}

Host GameRun::MakeHost(const Options& options, LocalServices::Mode mode) {
  Host host{.assetDir = options.assetDir,
            .dataDir = options.dataDir,
            .language = options.language,
            .version = AppVersion(),
            .settings = LoadSettings(options),
            .seed = options.seed,
            .typeface = font_};
  // Captures copies, because the local host is gone when this runs. outside_ is declared before
  // engine_, so its null initialiser cannot wipe a pointer set while the engine is built.
  host.makeServices = [this, mode, dataDir = host.dataDir, settings = host.settings](Mailbox& mailbox) {
    const auto outside = std::make_shared<LocalServices>(dataDir, settings, mailbox, AppVersion(), mode);
    outside_ = outside.get();
    return LocalServices::Share(outside);
  };
  return host;
}

void GameRun::Step(double seconds) {
  engine_.Step(seconds);
  if (host().wantsToQuit && !engine_.HasQuit()) engine_.Quit();
}

}  // namespace ember
