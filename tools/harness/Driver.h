#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "harness/Screen.h"
#include "platform/desktop/launch/Options.h"

namespace ember {

class Engine;
class ErrorLines;
class GameRun;
class LocalServices;
struct Player;

/// The real game without a window, on a stepped clock. Network time starts at the real time and moves with the steps.
/// Positions are screen pixels. Nothing is drawn until Shot asks for it. One Driver can live at a time.
class Driver {
 public:
  static constexpr double kFrame = 1.0 / 60;

  /// Opens the options' scene, without running a frame. `prepare` runs just before that, also at a restart: it may
  /// register a scene of its own, or make a service fail.
  explicit Driver(Options options, std::function<void(Driver&)> prepare = {});
  ~Driver();

  void Step();
  void Wait(double seconds);
  /// Steps until the condition holds; false when it still does not after `seconds`.
  bool WaitUntil(const std::function<bool()>& condition, double seconds);

  // Real input, and the frames that it takes.
  void Tap(Vec2 at);
  void Press(Vec2 at);
  void Move(Vec2 to);
  void Release();
  /// Comes to rest before it lets go, so that a list is not flung.
  void Drag(Vec2 from, Vec2 to);
  void Wheel(Vec2 at, float notches);
  void Back();

  void Pause();
  void Resume();
  /// Leaves and returns, with network time moved in between.
  void Away(double seconds);
  void Net(bool isReachable);
  /// As the window's close button.
  void Quit();
  bool HasQuit() const;
  /// Quits, and launches the game again on the same data directory, `secondsClosed` of network time later.
  void Restart(double secondsClosed = 0);
  /// The same after a kill, which saves nothing.
  void Relaunch(double secondsClosed = 0);

  ember::Screen Screen() const { return ember::Screen::Read(); }
  /// The live save record; an Error in a scene that has none.
  Player& Record() const;
  /// Writes a PNG, and answers the number of draw calls that it took.
  int Shot(const std::string& file, Vec2 size = kScreen.Size());
  /// The error lines since the last call.
  std::vector<std::string> TakeErrors();
  /// Takes the engine down without saving, as a kill would, and answers the last error lines. Nothing may follow.
  std::vector<std::string> Close();

  Engine& engine() const;
  /// The stand-ins of the outside services.
  LocalServices& outside() const;

 private:
  void Launch();
  void OpenScene();
  /// Input takes a frame, and is lost on an app that is away.
  void Feed(const std::function<void()>& report);

  Options options_;
  std::function<void(Driver&)> prepare_;
  std::unique_ptr<ErrorLines> errors_;
  std::unique_ptr<GameRun> run_;
};

}  // namespace ember
