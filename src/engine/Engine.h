#pragma once

#include <memory>

#include "engine/Host.h"
#include "engine/draw/DrawList.h"

namespace ember {

/// How much is alive in an engine, for finding leaks.
struct Census {
  int objects = 0, listeners = 0, timers = 0, routines = 0, tweens = 0;
};

/// One run of a game. While it lives, `world()`, `scenes()`, `input()` and their kin reach its parts; when it is
/// destroyed it takes them all with it, running no hook, and another can be made.
class Engine {
 public:
  explicit Engine(Host host);
  ~Engine();

  /// Runs one frame. Nothing runs while the app is paused or after it has quit.
  void Step(double seconds);
  const DrawList& Draw();

  /// The app goes to the background: focus lost, then pause. A held pointer is let go.
  void Leave();
  /// It comes back: resume, then focus.
  void Return();
  /// Marks the host as closing, leaves, then tells the components that the app quits. An app that is away already
  /// gets no second pause.
  void Quit();
  bool IsAway() const;
  bool HasQuit() const;

  Census Count() const;

  struct Parts;

 private:
  std::unique_ptr<Parts> parts_;
};

}  // namespace ember
