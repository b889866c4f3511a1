/*
 * Owns the parts of a running game and drives them one frame at a time. The constructor builds
 * them and points running at them; from then on the free accessors reach them through Running,
 * which throws when there is none. Step moves the clock first, then runs messages, input, fixed
 * steps, frame hooks, timers, routines, tweens and clean-up in a set order. Leave, Return and Quit
 * share isAway and hasQuit, which stop the frames and keep the notices from repeating.
 */
#include "engine/Engine.h"

#include <algorithm>

#include "engine/base/Chance.h"
#include "engine/base/Mailbox.h"
#include "engine/base/PerEngine.h"
#include "engine/data/Resources.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Painter.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/EventBus.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/time/Routines.h"
#include "engine/time/Schedule.h"
#include "engine/time/StepTime.h"
#include "engine/time/Watchers.h"
#include "engine/tween/Tween.h"

namespace ember {

// Destroyed from the bottom up: what can still reach for another part stands below it.
struct Engine::Parts {
  Host host;
  // The initialisers from here on may read host, which is declared first and so is already filled.
  Chance chance{host.seed};
  Resources resources{host.assetDir};
  Clock clock;
  Mailbox mailbox;
  std::shared_ptr<Services> services;
  Cameras cameras;
  Input input;
  EventBus events;
  Schedule delayedCalls, timers;
  Tweens tweens;
  Watchers watchers;
  Physics physics;
  Scenes scenes;
  EngineStatics statics;
  World world;
  Routines routines;

  DrawList drawList;
  double nextFixedStep = kFixedStep;
  bool isInFixedStep = false;
  bool isAway = false;
  bool hasQuit = false;
};

namespace {

constexpr double kLongestFrame = 1.0 / 3;

Engine::Parts* running = nullptr;

Engine::Parts& Running() {
  if (!running) throw Error("no engine is running");
  return *running;
}

void Tick(Clock& clock, double seconds) {
  // The cap keeps a long stall from being made up in game time: after a frame of 0.5 s,
  // unscaledDelta is 1/3, while realTime gains the full 0.5.
  const double counted = std::min(seconds, kLongestFrame);
  clock.unscaledDelta = static_cast<float>(counted);
  clock.delta = clock.unscaledDelta * clock.timeScale;
  clock.time += counted * clock.timeScale;
  clock.realTime += seconds;
  ++clock.frame;
}

void RunFixedSteps(Engine::Parts& parts) {
  parts.isInFixedStep = true;
  // A slow frame runs several steps, a quick one perhaps none. The due time moves on after the
  // step, so StepTime gives each step its own time.
  for (; parts.clock.HasReached(parts.nextFixedStep); parts.nextFixedStep += kFixedStep) {
    parts.world.RunFixedStep();
    parts.physics.Step();
  }
  parts.isInFixedStep = false;
}

}  // namespace

Engine::Engine(Host host) : parts_(new Parts{std::move(host)}) {
  // The mailbox is passed in because running does not point at these parts yet, so mailbox() could
  // not reach it.
  if (parts_->host.makeServices) parts_->services = parts_->host.makeServices(parts_->mailbox);
  running = parts_.get();
}

Engine::~Engine() {
  // The pointer running is cleared last, so that parts being destroyed can still reach those
  // declared above them.
  parts_.reset();
  running = nullptr;
}

void Engine::Step(double seconds) {
  Parts& parts = *parts_;
  if (parts.isAway) return;
  Tick(parts.clock, seconds);
  parts.mailbox.Deliver(seconds);
  parts.input.Step();
  RunFixedSteps(parts);
  parts.world.RunFrame();
  parts.timers.Step();
  parts.delayedCalls.Step();
  parts.routines.Step();
  parts.tweens.Step();
  parts.world.RunAnimations();
  parts.watchers.Step();
  // Comes after the hooks, timers, routines, tweens and watchers, so that what they doomed goes in
  // the same frame.
  parts.world.DestroyDoomed();
  parts.scenes.Step();
}

const DrawList& Engine::Draw() {
  PaintWorld(parts_->drawList);
  return parts_->drawList;
}

void Engine::Leave() {
  if (std::exchange(parts_->isAway, true)) return;
  parts_->input.Cancel();
  parts_->world.NotifyFocus(false);
  parts_->world.NotifyPause(true);
}

void Engine::Return() {
  // Testing hasQuit first leaves isAway set after quitting, so Step goes on doing nothing.
  if (parts_->hasQuit || !std::exchange(parts_->isAway, false)) return;
  parts_->world.NotifyPause(false);
  parts_->world.NotifyFocus(true);
}

void Engine::Quit() {
  // Set before Leave, so that the focus and pause hooks can already see it.
  parts_->host.isClosing = true;
  Leave();
  if (!std::exchange(parts_->hasQuit, true)) parts_->world.NotifyQuit();
}

bool Engine::IsAway() const { return parts_->isAway; }

bool Engine::HasQuit() const { return parts_->hasQuit; }

Census Engine::Count() const {
  const Parts& parts = *parts_;
  return {parts.world.ObjectCount(), parts.events.ListenerCount(), parts.timers.Count() + parts.delayedCalls.Count(),
          parts.routines.Count(), parts.tweens.Count()};
}

Host& host() { return Running().host; }
Chance& chance() { return Running().chance; }
Resources& resources() { return Running().resources; }
Clock& frameClock() { return Running().clock; }
Mailbox& mailbox() { return Running().mailbox; }
Cameras& cameras() { return Running().cameras; }
Input& input() { return Running().input; }
EventBus& events() { return Running().events; }
Schedule& delayedCalls() { return Running().delayedCalls; }
Schedule& timers() { return Running().timers; }
Tweens& tweens() { return Running().tweens; }
Watchers& watchers() { return Running().watchers; }
Physics& physics() { return Running().physics; }
Scenes& scenes() { return Running().scenes; }
World& world() { return Running().world; }
Routines& routines() { return Running().routines; }

// During catch-up steps the clock already stands at the frame's new time, so the step's own due
// time is given instead.
double StepTime() { return Running().isInFixedStep ? Running().nextFixedStep : Running().clock.time; }

Services& services() {
  if (!Running().services) throw Error("this host has no outside services");
  return *Running().services;
}

}  // namespace ember
