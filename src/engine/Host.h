#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/data/Node.h"
#include "engine/draw/Typeface.h"
#include "engine/sound/Speaker.h"

namespace ember {

class Mailbox;
struct Services;

/// What the engine and the program around it tell each other.
struct Host {
  std::string assetDir;
  /// The app's private data directory.
  std::string dataDir;
  /// The device language: "English", "Korean", "Japanese", ...
  std::string language = "English";
  std::string version;
  Table settings;
  std::uint64_t seed = 0;
  std::shared_ptr<Typeface> typeface = std::make_shared<Typeface>();
  std::shared_ptr<Speaker> speaker = std::make_shared<Speaker>();
  /// Called once, when the engine is made. The services go first when it ends, so that no worker outlives an object.
  std::function<std::shared_ptr<Services>(Mailbox&)> makeServices;
  /// The size of the picture in the device's own pixels.
  Vec2 screenPixels = kScreen.Size();

  // Wishes of the game, which the program follows.
  int targetFrameRate = 60;
  bool keepsScreenAwake = false;
  /// The program ends the game after this frame, with Engine::Quit.
  bool wantsToQuit = false;

  // What the engine tells the game.
  /// The app is closing for good. Set before its last focus loss and pause, so that the pause can settle whatever only
  /// memory holds; a pause that only minimises finds it false.
  bool isClosing = false;
};

Host& host();
/// An Error when the host brought none.
Services& services();

inline void QuitApp() { host().wantsToQuit = true; }

}  // namespace ember
