#pragma once

#include <mutex>
#include <string>
#include <utility>

namespace ember {

/// A text that one thread may replace while another reads it.
class SharedText {
 public:
  std::string Load() const {
    const std::lock_guard lock(mutex_);
    return text_;
  }
  void Store(std::string text) {
    const std::lock_guard lock(mutex_);
    text_ = std::move(text);
  }

 private:
  mutable std::mutex mutex_;
  std::string text_;
};

}  // namespace ember
