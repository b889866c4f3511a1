#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/Action.h"
#include "engine/base/Error.h"
#include "engine/base/Ref.h"
#include "engine/scene/MethodKey.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace ember {

/// A piece of behaviour on an Object. It is wired by its scene or template, then driven through the hooks below.
class Component : public Tracked {
 public:
  using EventHandler = std::function<void(Object* sender, const std::string& payload)>;

  virtual ~Component() = default;

  Object& object() const { return *object_; }
  /// Switches the whole object.
  void SetActive(bool on) const { object_->SetActive(on); }
  /// A disabled component is created with its object, but is neither switched on nor stepped.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  /// Enabled, on an active object.
  bool IsRunning() const { return enabled_ && object_->IsActive(); }

  /// Delayed calls: `CallAfter(&LevelManager::StageClear, 2)`. Each call adds one more. They go on while the object
  /// is switched off, and end when cancelled or when the component is destroyed.
  template <class T>
  void CallAfter(void (T::*method)(), float seconds) {
    AddCall(method, Bind(method), seconds, 0);
  }
  template <class T>
  void CallEvery(void (T::*method)(), float firstAfter, float interval) {
    AddCall(method, Bind(method), firstAfter, interval);
  }
  void CancelCall(MethodKey method);
  void CancelCalls();
  bool IsCallPending(MethodKey method) const;

  /// Timers: like delayed calls, but one to a method. Setting it again replaces it; 0 seconds or less set nothing.
  template <class T>
  void SetTimer(void (T::*method)(), float seconds, bool loops = false) {
    AddTimer(method, Bind(method), seconds, loops);
  }
  void ClearTimer(MethodKey method);
  void PauseTimer(MethodKey method, bool paused);
  bool IsTimerActive(MethodKey method) const;
  /// 0 when the timer is not set.
  float TimerRemaining(MethodKey method) const;

  /// Runs a routine to its first wait. It ends when the object is switched off, and does not start while it is off.
  /// Answers a number for StopRoutine.
  int StartRoutine(Routine routine);
  void StopRoutine(int number);
  void StopRoutines();

  /// Hears a named event until Unlisten or destruction; listening twice with one method is listening once.
  template <class T>
  void Listen(std::string_view event, void (T::*method)(Object*, const std::string&)) {
    AddListener(event, method, Bind(method));
  }
  void Unlisten(std::string_view event, MethodKey method);
  /// Raises a named event with this object as its sender.
  void Raise(std::string_view event, std::string payload = {}) const;

  /// Reports `read()` now, and again in every frame in which it differs, until the component is destroyed.
  template <class Read, class Report>
  void Watch(Read read, Report report) {
    std::decay_t<decltype(read())> last = read();
    report(last);
    AddWatcher([=]() mutable {
      if (decltype(auto) value = read(); value != last) report(last = value);
    });
  }

 protected:
  /// Once, when the object first becomes active; OnSwitchOn follows.
  virtual void OnCreate() {}
  virtual void OnSwitchOn() {}
  virtual void OnSwitchOff() {}
  /// Once, before any other step of this component.
  virtual void OnFirstFrame() {}
  /// Only for a component that was created.
  virtual void OnDestroy() {}
  virtual void OnFocus(bool /*hasFocus*/) {}
  virtual void OnPause(bool /*isPaused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Object;
  friend class World;

  enum Step : unsigned char { kFirstFrame = 1, kFixed = 2, kFrame = 4, kAnimate = 8 };

  // A step that is not overridden takes itself off the engine's list the first time that it runs.
  virtual void OnFixedStep() { steps_ &= ~kFixed; }
  virtual void OnFrame() { steps_ &= ~kFrame; }
  /// Late in the frame, after the tweens: for rigs and animators.
  virtual void OnAnimate() { steps_ &= ~kAnimate; }

  template <class T, class... Arguments>
  auto Bind(void (T::*method)(Arguments...)) {
    return [self = static_cast<T*>(this), method](Arguments... arguments) { (self->*method)(arguments...); };
  }
  void AddCall(MethodKey method, Action call, float seconds, float interval);
  void AddTimer(MethodKey method, Action call, float seconds, bool loops);
  void AddListener(std::string_view event, MethodKey method, EventHandler handler);
  void AddWatcher(Action check);
  /// Runs the hooks that bring the component in line with its switches.
  void Settle();
  void Retire();

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool switchedOn_ = false;
  bool hasRoutines_ = false;
  unsigned char steps_ = kFirstFrame | kFixed | kFrame | kAnimate;
  unsigned char listed_ = 0;
};

}  // namespace ember
