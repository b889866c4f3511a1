#pragma once

#include "engine/data/Node.h"
#include "engine/services/Services.h"
#include "platform/services/LocalAccount.h"
#include "platform/services/LocalAds.h"
#include "platform/services/LocalDatabase.h"
#include "platform/services/LocalLeaderboards.h"
#include "platform/services/LocalNetwork.h"
#include "platform/services/LocalPush.h"
#include "platform/services/LocalTime.h"
#include "platform/services/LocalWebClient.h"
#include "platform/services/LocalWebPages.h"
#include "platform/services/LocalWritableDatabase.h"

namespace ember {

/// Owns a stand-in for every outside service.
class LocalServices {
 public:
  /// Stepped is for runs without a window: no browser opens, and network time moves only by `time.Advance`.
  enum class Mode { Desktop, Stepped };

  LocalServices(const std::string& dataDirectory, Node settings, Mailbox& mailbox, const std::string& appVersion,
                Mode mode);

  /// For Host::makeServices: the services, which keep their stand-ins alive.
  static std::shared_ptr<Services> Share(const std::shared_ptr<LocalServices>& owner) {
    return {owner, &owner->services};
  }

  LocalNetwork network;
  LocalTime time;
  LocalDatabase database;
  LocalPush push;
  LocalAccount account;
  LocalLeaderboards leaderboards;
  LocalAds ads;
  LocalWebPages web;
  LocalWebClient http{network};
  LocalWritableDatabase testDatabase;
  /// What the engine hands to the game.
  Services services{time, network, database, push, account, leaderboards, ads, web, http, testDatabase};
};

}  // namespace ember
