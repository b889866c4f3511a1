#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace ember {

/// Collects the log's error lines, from any thread, for as long as it lives.
class ErrorLines {
 public:
  /// The lines since the last call.
  std::vector<std::string> Take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(lines_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
  LogCapture capture_{[this](LogLevel level, std::string_view line) {
    const std::lock_guard lock(mutex_);
    if (level == LogLevel::Error) lines_.emplace_back(line);
  }};
};

}  // namespace ember
