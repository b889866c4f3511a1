#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace ember {

/// Owns every object, and steps the running components that have something to do.
class World {
 public:
  World();

  /// Above the open scene and the objects that outlive scenes.
  Object& Root() const { return *root_; }
  /// Every component of a type on an active object, in the order of the hierarchy.
  template <class T>
  std::vector<T*> FindActive() const {
    std::vector<T*> all = root_->FindAllInChildren<T>();
    std::erase_if(all, [](const T* component) { return !component->object().IsActive(); });
    return all;
  }
  int ObjectCount() const;

  /// Each of the three steps below begins with this.
  void RunFirstFrames();
  void RunFixedStep();
  void RunFrame();
  void RunAnimations();
  /// Carries out the destructions that were asked for.
  void DestroyDoomed();
  void NotifyFocus(bool hasFocus);
  void NotifyPause(bool isPaused);
  void NotifyQuit();

 private:
  friend class Component;
  friend class Object;

  using StepList = std::vector<Ref<Component>>;

  void Enlist(Component& component);
  void Run(StepList& list, Component::Step step, void (Component::*hook)());
  void Notify(const std::function<void(Component&)>& hook);

  std::unique_ptr<Object> root_;
  StepList firstFrames_, fixedSteps_, frames_, animations_;
  std::vector<Ref<Object>> doomed_;
};

World& world();

}  // namespace ember
