#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace ember {

/// Calls that wait for their moment of game time, keyed by component and member function.
class Schedule {
 public:
  /// An `interval` above 0 makes the call repeat.
  void Add(Component& owner, MethodKey method, Action call, float seconds, float interval);
  void Remove(const Component& owner, MethodKey method);
  void RemoveAll(const Component& owner);
  void SetPaused(const Component& owner, MethodKey method, bool paused);

  /// Set, and not paused.
  bool IsRunning(const Component& owner, MethodKey method) const;
  float Remaining(const Component& owner, MethodKey method) const;
  int Count() const { return static_cast<int>(entries_.size()); }

  /// Makes the calls that are due, in time order. One that is added meanwhile waits for the next frame.
  void Step();

 private:
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  struct Entry {
    Ref<Component> owner;
    MethodKey method;
    Action call;
    double due;
    float interval;
    long round;
    std::optional<double> leftWhenPaused;

    bool Is(const Component& component, MethodKey key) const { return owner == &component && method == key; }
  };

  const Entry* Find(const Component& owner, MethodKey method) const;
  Action TakeDueCall();

  std::vector<Entry> entries_;
  /// No entry is due before this.
  double earliest_ = kNever;
  long round_ = 0;
};

Schedule& delayedCalls();
Schedule& timers();

}  // namespace ember
