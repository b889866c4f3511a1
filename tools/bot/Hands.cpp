/*
 * Turns the bot's decisions into touches of the driver. Tap, TapAt and Drag each end in Rest,
 * which lets a third of a second pass and then calls the look, so the game moves on and is
 * observed between any two touches.
 */
#include "bot/Hands.h"

#include "engine/draw/Camera.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/widgets/Control.h"
#include "harness/TapOn.h"
#include "scenes/main/tutorial/Targets.h"

namespace ember {
namespace {

constexpr double kRestSeconds = 1.0 / 3;

}  // namespace

void Hands::Tap(std::string_view path) {
  // This check also ensures that the object on the next line is not null.
  if (!IsOffered(path)) throw Error(std::string(path) + " is not offered");
  TapOn(driver_, Showing(path)->Get<Control>());
  Rest();
}

void Hands::TapAt(Vec2 pixel) {
  driver_.Tap(pixel);
  Rest();
}

void Hands::Drag(Vec2 from, Vec2 to) {
  driver_.Drag(from, to);
  Rest();
}

void Hands::Rest() {
  driver_.Wait(kRestSeconds);
  look_();
}

void Hands::Await(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first rest, so one that already holds costs no time.
  for (const double end = PlayTime() + seconds; !condition(); Rest()) {
    if (PlayTime() > end) throw Error("waited in vain");
  }
}

double PlayTime() { return frameClock().time; }

Object* Showing(std::string_view path) { return FindShowing(world().Root(), path); }

bool IsOffered(std::string_view path) {
  const Object* object = Showing(path);
  return object && object->Get<Control>().IsEnabled();
}

Vec2 PixelOf(const Object& object) { return cameras().Of("UI").ToScreen(object.Position()); }

}  // namespace ember
