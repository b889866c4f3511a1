#pragma once

#include <SDL_events.h>

#include "engine/Engine.h"

namespace ember {

/// Tells the engine what happens to the window, in a phone's terms. SDL reports the first finger as the mouse.
class WindowEvents {
 public:
  explicit WindowEvents(Engine& engine) : engine_(engine) {}

  /// `windowSize` is in the units of the mouse events.
  void Handle(const SDL_Event& event, Vec2 windowSize);

 private:
  void HandleWindow(int change);
  void HandleMouse(const SDL_Event& event, const Affine& toScreen);

  Engine& engine_;
  bool isPressed_ = false;
};

}  // namespace ember
