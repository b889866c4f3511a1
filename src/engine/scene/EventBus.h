#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace ember {

/// Named events. A delivery is immediate, and reaches those who listened when it began and still do, in the order in
/// which they started. Components use Listen, Unlisten and Raise.
class EventBus {
 public:
  void Add(std::string_view event, Component& owner, MethodKey method, Component::EventHandler handler);
  void Remove(std::string_view event, const Component& owner, MethodKey method);
  void Raise(std::string_view event, Object* sender, std::string payload);
  int ListenerCount() const;

 private:
  struct Listener {
    Ref<Component> owner;
    MethodKey method;
    Component::EventHandler handler;
  };
  struct Channel {
    std::vector<std::unique_ptr<Listener>> listeners;
    int deliveries = 0;

    Listener* Find(const Component& owner, MethodKey method) const;
    void Sweep();
  };

  std::map<std::string, Channel, std::less<>> channels_;
};

EventBus& events();

}  // namespace ember
