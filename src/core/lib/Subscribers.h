#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace ember {

/// Handlers that any thread may add or remove, also while they are being called. A change puts a new list in place of
/// the old one, so a call goes through the list as it stood when the call began.
template <class Handler>
class Subscribers {
 public:
  using Id = std::uint64_t;

  /// The id removes it again.
  Id Add(Handler handler) {
    const std::lock_guard lock(mutex_);
    auto changed = std::make_shared<List>(*list_);
    changed->emplace_back(++lastId_, std::move(handler));
    list_ = std::move(changed);
    return lastId_;
  }
  void Remove(Id id) {
    const std::lock_guard lock(mutex_);
    auto changed = std::make_shared<List>(*list_);
    std::erase_if(*changed, [id](const Entry& entry) { return entry.first == id; });
    list_ = std::move(changed);
  }
  template <class... Args>
  void Raise(const Args&... args) const {
    const std::shared_ptr<const List> list = Current();  // a change during the call must not free it
    for (const auto& [id, handler] : *list) handler(args...);
  }
  bool IsEmpty() const { return Current()->empty(); }

 private:
  using Entry = std::pair<Id, Handler>;
  using List = std::vector<Entry>;

  std::shared_ptr<const List> Current() const {
    const std::lock_guard lock(mutex_);
    return list_;
  }

  mutable std::mutex mutex_;
  std::shared_ptr<const List> list_ = std::make_shared<const List>();
  Id lastId_ = 0;
};

}  // namespace ember
