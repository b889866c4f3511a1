#pragma once

#include "engine/services/CloudDatabase.h"
#include "engine/services/GameAccount.h"
#include "engine/services/Leaderboards.h"
#include "engine/services/NetworkTime.h"
#include "engine/services/PushMessages.h"
#include "engine/services/Reachability.h"
#include "engine/services/RewardedAds.h"
#include "engine/services/WebPages.h"

namespace ember {

class WebClient;
class WritableDatabase;

/// Everything that the game asks of the outside world. An answer comes in a later frame, never inside the call, and on
/// the main thread unless the service says otherwise. The asker may be gone by then: a callback holds it by a Ref.
struct Services {
  NetworkTime& time;
  Reachability& network;
  CloudDatabase& database;
  PushMessages& push;
  GameAccount& account;
  Leaderboards& leaderboards;
  RewardedAds& ads;
  WebPages& web;
  WebClient& http;
  /// For the test scene, apart from everything that the game reads.
  WritableDatabase& testDatabase;
};

}  // namespace ember
