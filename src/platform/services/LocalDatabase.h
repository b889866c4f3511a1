#pragma once

#include <map>

#include "engine/services/CloudDatabase.h"
#include "platform/services/CloudFolder.h"
#include "platform/services/StandIn.h"

namespace ember {

/// The cloud database as the file cloud/database.json, laid over defaults: this version, no sale and a daily present.
/// Like a real one's cache, it also answers without a network.
class LocalDatabase : public CloudDatabase, public StandIn {
 public:
  LocalDatabase(Mailbox& mailbox, const Reachability& network, CloudFolder folder, std::string appVersion);

  ListenerId Listen(const std::string& path, Callback changed) override;
  void StopListening(ListenerId listener) override { listeners_.erase(listener); }
  void ReadOnce(const std::string& path, Callback done) override;

  /// To be called when the file has changed: tells the listeners whose value is no longer the same.
  void Refresh();

 private:
  struct Listener {
    std::string path;
    Callback changed;
    std::optional<Snapshot> lastTold;
  };

  Snapshot Read(const std::string& path) const;
  void Tell(ListenerId id);

  CloudFolder folder_;
  std::string appVersion_;
  std::map<ListenerId, Listener> listeners_;
  ListenerId lastId_ = 0;
};

}  // namespace ember
