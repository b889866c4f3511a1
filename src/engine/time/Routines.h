#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace ember {

/// The routines that are waiting, each with the component that started it.
class Routines {
 public:
  int Start(Component& owner, Routine routine);
  /// A routine that stops itself runs on to its next wait.
  void Stop(int number);
  void StopAll(const Component& owner);
  int Count() const { return static_cast<int>(running_.size()); }

  void Step();

 private:
  struct Running {
    /// Empty once the routine is over.
    Ref<Component> owner;
    Routine routine;
    int number;

    void Resume();
  };

  std::vector<std::unique_ptr<Running>> running_;
  int lastNumber_ = 0;
};

Routines& routines();

}  // namespace ember
