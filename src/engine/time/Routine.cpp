/*
 * Drives a coroutine by polling: each co_await leaves its condition in the promise, and Resume
 * runs the body on once that condition holds.
 */
#include "engine/time/Routine.h"

#include <utility>

#include "engine/time/Clock.h"

namespace ember {

Routine::Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

Routine& Routine::operator=(Routine&& other) noexcept {
  std::swap(handle_, other.handle_);
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::Resume() {
  promise_type& promise = handle_.promise();
  const Clock& clock = frameClock();
  while (!handle_.done()) {
    // The inner routine goes first; when it ends, the outer one goes on within this same call.
    if (promise.inner && promise.inner->Resume()) return true;
    promise.inner.reset();
    if (clock.frame < promise.wakeFrame || !clock.HasReached(promise.wakeTime)) return true;
    handle_.resume();
  }
  if (promise.error) std::rethrow_exception(promise.error);
  return false;
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
  wakeTime = frameClock().time + wait.seconds;
  // Holds a wait of 0 seconds, whose time is already reached, until the next frame.
  wakeFrame = frameClock().frame + 1;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine routine) {
  inner = std::make_unique<Routine>(std::move(routine));
  return {};
}

}  // namespace ember
