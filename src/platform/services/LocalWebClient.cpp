/*
 * Starts an HTTP fetch on a thread of its own for each Get, and lets the caller poll for the
 * reply.
 */
#include "platform/services/LocalWebClient.h"

#include <atomic>
#include <thread>

#include "platform/services/Http.h"

namespace ember {

namespace {

constexpr float kTimeoutSeconds = 10;

class Fetch : public WebRequest {
 public:
  Fetch(const std::string& url, bool hasNetwork)
      : worker_([=, this](std::stop_token stop) {
          reply_ = hasNetwork ? FetchHttpText(url, kTimeoutSeconds, stop) : WebReply{.error = "there is no network"};
          // Set after the reply is complete: Reply hands out the pointer only once this is true,
          // so no half-written reply is read.
          isOver_ = true;
        }) {}

  const WebReply* Reply() const override { return isOver_ ? &reply_ : nullptr; }

 private:
  WebReply reply_;
  std::atomic<bool> isOver_ = false;
  /// Last, so that it is stopped and joined first.
  std::jthread worker_;
};

}  // namespace

std::unique_ptr<WebRequest> LocalWebClient::Get(const std::string& url) {
  // The network is asked here, on the caller's thread.
  return std::make_unique<Fetch>(url, network_.IsReachable());
}

}  // namespace ember
