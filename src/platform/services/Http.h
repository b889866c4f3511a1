#pragma once

#include <stop_token>
#include <string>

#include "engine/services/NetworkTime.h"
#include "engine/services/WebClient.h"

namespace ember {

/// Asks an http or https server for its Date header. Blocks until the answer, the time-out or a stop request.
NetworkTime::Answer FetchHttpDate(const std::string& url, float timeoutSeconds, std::stop_token stop);
/// A GET, which blocks in the same way. A status from 400 up is a failure.
WebReply FetchHttpText(const std::string& url, float timeoutSeconds, std::stop_token stop);

}  // namespace ember
