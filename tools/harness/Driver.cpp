/*
 * Plays the game from a script, in frames of one fixed length. Touch, wheel and key reports go
 * through Feed, which reports and then runs one frame; the clock is moved here by Step, Away and
 * Relaunch. Launch replaces the GameRun, and OpenScene then prepares and opens the scene, in that
 * order. The error collector is made before the first Launch and outlives each run, so errors from
 * starting and closing are kept too.
 */
#include "harness/Driver.h"

#include <cmath>

#include "core/DataManager.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "harness/ErrorLines.h"
#include "platform/desktop/launch/GameRun.h"
#include "platform/desktop/render/Renderer.h"
#include "platform/desktop/render/SoftwareCanvas.h"
#include "scenes/Game.h"

namespace ember {
namespace {

constexpr int kDragFrames = 8;
constexpr double kRestSeconds = 0.25;

/// Any wait at all takes a frame.
std::int64_t FramesIn(double seconds) {
  // Keeps a quotient that lands a hair above a whole number from costing one more frame: 0.25 s is
  // 15 frames, not 16. A wait of 0.01 s is 0.6 of a frame and takes 1; 0 s takes none.
  constexpr double kRoundingError = 1e-4;
  return static_cast<std::int64_t>(std::ceil(seconds / Driver::kFrame - kRoundingError));
}

}  // namespace

Driver::Driver(Options options, std::function<void(Driver&)> prepare)
    : options_(std::move(options)), prepare_(std::move(prepare)), errors_(std::make_unique<ErrorLines>()) {
  Launch();
  OpenScene();
}

Driver::~Driver() = default;

void Driver::Launch() {
  // The old run must end first: the assignment alone would build the new one while the old one
  // still lived.
  run_.reset();
  run_ = std::make_unique<GameRun>(options_, LocalServices::Mode::Stepped, InstallGame);
}

void Driver::OpenScene() {
  if (prepare_) prepare_(*this);
  GameRun::RequireScene(options_.scene);
  scenes().Open(options_.scene);
}

void Driver::Step() {
  // The clock moves before the frame, so the frame already sees the time at its end.
  outside().time.Advance(kFrame);
  run_->Step(kFrame);
}

void Driver::Wait(double seconds) {
  for (std::int64_t frames = FramesIn(seconds); frames > 0; --frames) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is asked before the first frame and again after the last: 0.05 s gives up to 3
  // frames and 4 tests. One that already holds costs no frame.
  for (std::int64_t frames = FramesIn(seconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

void Driver::Tap(Vec2 at) {
  Press(at);
  Release();
}

void Driver::Press(Vec2 at) {
  Feed([&] { input().Press(at); });
}

void Driver::Move(Vec2 to) {
  Feed([&] { input().Move(to); });
}

void Driver::Release() {
  Feed([] { input().Release(); });
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Press(from);
  // Moves at 1/8, 2/8 and so on to 8/8, so the last one lands on `to`. With the press, the rest of
  // 15 frames and the release, a drag takes 25 frames.
  for (int frame = 1; frame <= kDragFrames; ++frame) Move(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
  Wait(kRestSeconds);
  Release();
}

void Driver::Wheel(Vec2 at, float notches) {
  Feed([&] { input().Wheel(at, notches); });
}

void Driver::Back() {
  // Down and up are fed apart, so each gets a frame of its own.
  for (const bool isDown : {true, false}) Feed([&] { input().SetKey(Key::Escape, isDown); });
}

void Driver::Feed(const std::function<void()>& report) {
  if (!engine().IsAway()) report();
  Step();
}

void Driver::Pause() {
  if (!engine().IsAway()) engine().Leave();
}

void Driver::Resume() {
  if (engine().IsAway() && !HasQuit()) engine().Return();
}

void Driver::Away(double seconds) {
  Pause();
  outside().time.Advance(seconds);
  Resume();
}

void Driver::Net(bool isReachable) { outside().network.reachable = isReachable; }

void Driver::Quit() {
  if (!HasQuit()) engine().Quit();
}

bool Driver::HasQuit() const { return engine().HasQuit(); }

void Driver::Restart(double secondsClosed) {
  Quit();
  Relaunch(secondsClosed);
}

void Driver::Relaunch(double secondsClosed) {
  // Both values belong to the run that Launch destroys, so they are read before it. They are put
  // back before OpenScene, so that `prepare` and the new scene find them in place.
  const double now = outside().time.UnixSeconds() + secondsClosed;
  const bool isReachable = outside().network.reachable;
  Launch();
  outside().time.SetSteppedTime(now);
  Net(isReachable);
  OpenScene();
}

Player& Driver::Record() const {
  // Not by Instance, which would make a manager where there is none, and knows none after the quit.
  auto* manager = world().Root().FindInChildren<DataManager>();
  if (!manager) throw Error("this scene has no save record");
  return manager->data_1;
}

int Driver::Shot(const std::string& file, Vec2 size) {
  SoftwareCanvas canvas(static_cast<int>(size.x), static_cast<int>(size.y));
  const int drawCalls = Renderer(canvas, resources().atlas(), run_->font()).Draw(engine().Draw());
  canvas.image().SavePng(file);
  return drawCalls;
}

std::vector<std::string> Driver::TakeErrors() { return errors_->Take(); }

std::vector<std::string> Driver::Close() {
  // Ends the run before the lines are taken, so that errors from the teardown are among them.
  // `run_` is null from here on, and nearly every other method reads through it.
  run_.reset();
  return TakeErrors();
}

Engine& Driver::engine() const { return run_->engine(); }

LocalServices& Driver::outside() const { return run_->outside(); }

}  // namespace ember
