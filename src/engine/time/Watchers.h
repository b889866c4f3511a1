#pragma once

#include <list>

#include "engine/scene/Component.h"

namespace ember {

/// The checks behind Component::Watch, each run once a frame for as long as its owner lives.
class Watchers {
 public:
  void Add(Component& owner, Action check) { watchers_.push_back({owner, std::move(check)}); }
  void Step();

 private:
  struct Watcher {
    Ref<Component> owner;
    Action check;
  };

  std::list<Watcher> watchers_;
};

Watchers& watchers();

}  // namespace ember
