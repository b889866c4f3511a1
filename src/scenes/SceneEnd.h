#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Runs an action when its scene goes, to take back what the scene has wired into things that outlive it.
class SceneEnd : public Component {
 public:
  explicit SceneEnd(Action action) : action_(std::move(action)) {}

 private:
  void OnDestroy() override { action_(); }

  Action action_;
};

}  // namespace ember
