/*
 * Turns an object's activity and a component's own switch into hook calls, and passes its calls,
 * timers, routines, listeners and watchers on to shared services with the component as their
 * owner. Settle is the hub: Object calls it after activity has changed, and SetEnabled once the
 * component is created. Retire is the last step, taken when the object is destroyed.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/EventBus.h"
#include "engine/scene/World.h"
#include "engine/time/Routines.h"
#include "engine/time/Schedule.h"
#include "engine/time/Watchers.h"

namespace ember {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (created_) Settle();
}

void Component::Settle() {
  if (!created_ && object_->IsActive()) {
    // Set before the hook, so that an OnCreate which switches its object off and on again is not
    // run twice.
    created_ = true;
    Guarded([&] { OnCreate(); });
  }
  // A nested call from OnCreate may already have settled the component; OnSwitchOn must not run
  // again then.
  if (switchedOn_ == IsRunning()) return;
  switchedOn_ = !switchedOn_;
  if (switchedOn_) world().Enlist(*this);
  Guarded([&] { switchedOn_ ? OnSwitchOn() : OnSwitchOff(); });
}

void Component::Retire() {
  // The hook runs first, so that delayed calls and timers it sets are cleared too.
  if (created_) Guarded([&] { OnDestroy(); });
  CancelCalls();
  timers().RemoveAll(*this);
}

void Component::AddCall(MethodKey method, Action call, float seconds, float interval) {
  delayedCalls().Add(*this, method, std::move(call), seconds, interval);
}

void Component::CancelCall(MethodKey method) { delayedCalls().Remove(*this, method); }

void Component::CancelCalls() { delayedCalls().RemoveAll(*this); }

bool Component::IsCallPending(MethodKey method) const { return delayedCalls().IsRunning(*this, method); }

void Component::AddTimer(MethodKey method, Action call, float seconds, bool loops) {
  if (seconds <= 0) return;
  ClearTimer(method);
  // With 2 seconds, a looping timer gets the interval 2 and a single one 0.
  timers().Add(*this, method, std::move(call), seconds, loops ? seconds : 0);
}

void Component::ClearTimer(MethodKey method) { timers().Remove(*this, method); }

void Component::PauseTimer(MethodKey method, bool paused) { timers().SetPaused(*this, method, paused); }

bool Component::IsTimerActive(MethodKey method) const { return timers().IsRunning(*this, method); }

float Component::TimerRemaining(MethodKey method) const { return timers().Remaining(*this, method); }

int Component::StartRoutine(Routine routine) {
  if (!object_->IsActive()) return 0;
  // Set before Start, which runs the routine to its first wait: if that part switches the object
  // off, StopRoutines must already see the flag.
  hasRoutines_ = true;
  return routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(int number) { routines().Stop(number); }

void Component::StopRoutines() {
  if (std::exchange(hasRoutines_, false)) routines().StopAll(*this);
}

void Component::AddListener(std::string_view event, MethodKey method, EventHandler handler) {
  events().Add(event, *this, method, std::move(handler));
}

void Component::Unlisten(std::string_view event, MethodKey method) { events().Remove(event, *this, method); }

void Component::Raise(std::string_view event, std::string payload) const {
  events().Raise(event, object_, std::move(payload));
}

void Component::AddWatcher(Action check) { watchers().Add(*this, std::move(check)); }

}  // namespace ember
