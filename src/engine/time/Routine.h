#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>

namespace ember {

/// `co_await Wait{1.5f}`: seconds of game time, and at least until the next frame.
struct Wait {
  float seconds = 0;
};
inline constexpr Wait kNextFrame{};

/// A function that waits and resumes; see Component::StartRoutine. It can `co_await` a Wait or another Routine.
/// Its arguments outlive the call that started it, so it takes them by value.
class Routine {
 public:
  struct promise_type;

  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  /// Runs on if its wait is over, and answers whether there is more to do. An error inside it comes out here.
  bool Resume();

 private:
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  std::coroutine_handle<promise_type> handle_;
};

struct Routine::promise_type {
  double wakeTime = 0;
  std::int64_t wakeFrame = 0;
  std::unique_ptr<Routine> inner;
  std::exception_ptr error;

  Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  std::suspend_always await_transform(Wait wait);
  std::suspend_always await_transform(Routine routine);
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }
};

}  // namespace ember
