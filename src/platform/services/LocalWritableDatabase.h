/*
 * Declares a database whose reads and writes are queued tasks over one JSON file, and whose
 * listeners learn of changes by comparison. Only PushKey answers at once.
 */
#pragma once

#include <cstdint>
#include <list>

#include "engine/services/WritableDatabase.h"
#include "platform/services/CloudFolder.h"
#include "platform/services/StandIn.h"

namespace ember {

/// The test scene's database as the file cloud/test-database.json.
class LocalWritableDatabase : public WritableDatabase, public StandIn {
 public:
  LocalWritableDatabase(Mailbox& mailbox, const Reachability& network, CloudFolder folder)
      : StandIn(mailbox, network), folder_(std::move(folder)) {}

  void Update(std::vector<Change> changes, Done done) override;
  void RunTransaction(std::string path, Transaction transaction, Done done) override;
  std::string PushKey() override;
  void ReadOnce(std::string path, Done done) override;
  void ReadLastByValue(std::string path, int count, Done done) override;
  void ListenToChildren(std::string path, ChildEvent event, ChildListener listener) override;

 private:
  struct Listener {
    std::string path;
    ChildEvent event;
    ChildListener tell;
    // The children as of the last round, to compare the next with.
    std::vector<Child> known;
  };

  // Queues the task for a worker and then a round of TellListeners. The task must hold copies of
  // what it needs, as it runs after the caller has returned.
  void Run(std::function<Outcome()> task, Done done);
  void Write(const std::vector<Change>& changes);
  void TellListeners();
  /// Answers whether it goes on listening.
  bool Tell(Listener& listener) const;

  CloudFolder folder_;
  std::list<Listener> listeners_;
  std::int64_t lastKey_ = 0;
};

}  // namespace ember
