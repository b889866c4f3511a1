#pragma once

#include <functional>
#include <optional>
#include <string>

namespace ember {

/// The publisher's tree of live values, addressed by paths such as "present" or "users/7/name".
class CloudDatabase {
 public:
  struct Snapshot {
    /// Set when the database could not be asked.
    std::optional<std::string> error;
    /// None when nothing is stored at the path. A branch is given as JSON, a boolean as "True" or "False".
    std::optional<std::string> text;
    bool operator==(const Snapshot&) const = default;
  };
  using Callback = std::function<void(const Snapshot&)>;
  using ListenerId = int;

  virtual ~CloudDatabase() = default;

  /// Delivers the current value, and then every change.
  virtual ListenerId Listen(const std::string& path, Callback changed) = 0;
  virtual void StopListening(ListenerId listener) = 0;
  /// `done` runs on a worker thread, where nothing of the engine but the log may be used.
  virtual void ReadOnce(const std::string& path, Callback done) = 0;
};

}  // namespace ember
