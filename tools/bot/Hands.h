#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Action.h"
#include "engine/base/Math.h"

namespace ember {

class Control;
class Driver;
class Object;

/// All that the bot can do to the game: touch the screen, at most three times a second, and wait.
class Hands {
 public:
  /// `look` is called after every touch, and about as often during a wait.
  Hands(Driver& driver, Action look) : driver_(driver), look_(std::move(look)) {}

  /// Scrolls to the control if need be; an Error when it is not there, is disabled or is covered.
  void Tap(std::string_view path);
  void TapAt(Vec2 pixel);
  void Drag(Vec2 from, Vec2 to);
  void Rest();
  /// An Error when the condition still does not hold after `seconds`.
  void Await(const std::function<bool()>& condition, double seconds);

 private:
  Driver& driver_;
  Action look_;
};

/// Seconds since the launch.
double PlayTime();
/// The active object at a path, or null; see FindShowing.
Object* Showing(std::string_view path);
/// Whether the control at a path is showing and enabled.
bool IsOffered(std::string_view path);
/// The screen pixel of an object that stands under a canvas.
Vec2 PixelOf(const Object& object);

}  // namespace ember
