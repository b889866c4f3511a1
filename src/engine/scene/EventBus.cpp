/*
 * Delivers named events straight to component methods, with one channel for each event name. Raise
 * counts itself in the channel while it walks the listeners; Remove only clears an owner, and
 * Sweep erases such entries once the count is back to zero. Handlers can therefore listen,
 * unlisten or raise again in the middle of a delivery.
 */
#include "engine/scene/EventBus.h"

#include "engine/base/Log.h"

namespace ember {

EventBus::Listener* EventBus::Channel::Find(const Component& owner, MethodKey method) const {
  for (const auto& listener : listeners) {
    if (listener->owner == &owner && listener->method == method) return listener.get();
  }
  return nullptr;
}

// A listener that leaves only loses its owner; its place is freed when no delivery is counting on it.
void EventBus::Channel::Sweep() {
  if (deliveries == 0) std::erase_if(listeners, [](const auto& listener) { return !listener->owner; });
}

void EventBus::Add(std::string_view event, Component& owner, MethodKey method, Component::EventHandler handler) {
  Channel& channel = channels_[std::string(event)];
  // A repeated pair of owner and method keeps the first handler and its place in the order.
  if (!channel.Find(owner, method)) channel.listeners.emplace_back(new Listener{owner, method, std::move(handler)});
}

void EventBus::Remove(std::string_view event, const Component& owner, MethodKey method) {
  const auto found = channels_.find(event);
  if (found == channels_.end()) return;
  if (Listener* listener = found->second.Find(owner, method)) listener->owner = nullptr;
  found->second.Sweep();
}

void EventBus::Raise(std::string_view event, Object* sender, std::string payload) {
  const auto found = channels_.find(event);
  if (found == channels_.end()) return;
  Channel& channel = found->second;
  ++channel.deliveries;
  // The count is taken once: if one of 3 listeners adds a fourth, that one waits for the next
  // event.
  for (std::size_t i = 0, count = channel.listeners.size(); i < count; ++i) {
    const Listener& listener = *channel.listeners[i];
    if (listener.owner) Guarded([&] { listener.handler(sender, payload); });
  }
  --channel.deliveries;
  channel.Sweep();
}

int EventBus::ListenerCount() const {
  int count = 0;
  for (const auto& [event, channel] : channels_) count += static_cast<int>(channel.listeners.size());
  return count;
}

}  // namespace ember
