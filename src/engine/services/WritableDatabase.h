#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Node.h"

namespace ember {

/// A tree of JSON values that the app may change, addressed by paths such as "users/7/name". Writing null removes a
/// node, and a map that is left empty goes with it. Every `done` may be empty; it runs on a worker thread, where only
/// the log and this database's reads and writes may be used.
class WritableDatabase {
 public:
  enum class Status { Done, Canceled, Faulted };
  struct Outcome {
    Status status = Status::Done;
    /// What was read; a null where nothing is stored.
    Table value;
  };
  using Done = std::function<void(const Outcome&)>;

  struct Change {
    std::string path;
    std::string json;
  };
  /// From a node's value to its new JSON, or to none to cancel. It runs on the worker.
  using Transaction = std::function<std::optional<std::string>(Node current)>;

  /// Children stand in the order of their values; one has moved when a change gave it another place.
  enum class ChildEvent { Added, Changed, Removed, Moved };
  struct Child {
    /// Set when the database could not be asked; the listener then hears no more.
    std::optional<std::string> error;
    std::string key;
    std::string json;
  };
  using ChildListener = std::function<void(const Child&)>;

  virtual ~WritableDatabase() = default;

  /// All of the changes, or none.
  virtual void Update(std::vector<Change> changes, Done done) = 0;
  void SetRawJson(std::string path, std::string json, Done done = {}) {
    Update({{std::move(path), std::move(json)}}, std::move(done));
  }
  void SetText(std::string path, std::string_view text, Done done = {}) {
    SetRawJson(std::move(path), Quoted(text), std::move(done));
  }
  virtual void RunTransaction(std::string path, Transaction transaction, Done done) = 0;
  /// A new key, which sorts after all earlier ones. Main thread only.
  virtual std::string PushKey() = 0;

  virtual void ReadOnce(std::string path, Done done) = 0;
  /// A map of the `count` children with the highest values, the lowest of them first.
  virtual void ReadLastByValue(std::string path, int count, Done done) = 0;
  /// Listens for good, on the main thread. The children that are already there count as added.
  virtual void ListenToChildren(std::string path, ChildEvent event, ChildListener listener) = 0;

  /// A text as JSON.
  static std::string Quoted(std::string_view text);
};

}  // namespace ember
