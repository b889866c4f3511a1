#pragma once

#include "engine/services/Reachability.h"
#include "engine/services/WebClient.h"

namespace ember {

/// Real HTTP requests, each on a thread of its own.
class LocalWebClient : public WebClient {
 public:
  explicit LocalWebClient(const Reachability& network) : network_(network) {}

  std::unique_ptr<WebRequest> Get(const std::string& url) override;

 private:
  const Reachability& network_;
};

}  // namespace ember
