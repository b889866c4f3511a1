/*
 * Fetches the date from a web endpoint, looking once a frame until the reply is there, and passes
 * its split text to the caller's action.
 */
#include "kit/trials/TimeStorageManager.h"

#include "core/Settings.h"
#include "core/lib/Text.h"
#include "engine/Host.h"
#include "engine/base/Log.h"
#include "engine/services/Services.h"
#include "engine/services/WebClient.h"

namespace ember::kit {

Routine TimeStorageManager::GetServerTime(std::function<void(const std::vector<std::string>&)> action) {
  // The routine owns the request, which has to outlive every wait below.
  const std::unique_ptr<WebRequest> request = services().http.Get(Setting("test_time_endpoint") + "/date");
  do {
    co_await kNextFrame;
  } while (!request->Reply());
  const WebReply& reply = *request->Reply();
  if (reply.error) {
    LogError("the time request failed: " + *reply.error);
  } else {
    action(qzLib::Lib::SplitString(reply.text));
  }
}

}  // namespace ember::kit
