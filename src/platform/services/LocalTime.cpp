/*
 * Answers requests for the time through the mailbox: with an error while the service does not
 * work, from a web server if there is an address, or else from the local clock. Each server
 * request runs on a thread of its own, whose future is kept in requests_.
 */
#include "platform/services/LocalTime.h"

#include <chrono>

#include "platform/services/Http.h"

namespace ember {

LocalTime::LocalTime(Mailbox& mailbox, const Reachability& network, std::string timeUrl)
    : StandIn(mailbox, network), timeUrl_(std::move(timeUrl)) {}

// requests_ is the last member and so destroyed first; each unfinished future waits there for its
// thread, which still uses the other members. The stop request tells those threads to give up.
LocalTime::~LocalTime() { closing_.request_stop(); }

void LocalTime::Request(Callback answered) {
  if (!Works()) return Later([answered] { answered({.error = "the time service cannot be reached"}); });
  if (!timeUrl_.empty()) return AskServer(std::move(answered));
  Later([this, answered] { answered({.success = true, .unixSeconds = static_cast<std::int64_t>(UnixSeconds())}); });
}

double LocalTime::UnixSeconds() const {
  if (stepped_) return *stepped_;
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void LocalTime::AskServer(Callback answered) {
  requests_.remove_if(
      [](const auto& request) { return request.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  // The callback is moved on, never copied: what it holds belongs to the main thread.
  auto request = [this, timeout = timeoutSeconds, answered = std::move(answered)]() mutable {
    const Answer answer = FetchHttpDate(timeUrl_, timeout, closing_.get_token());
    if (!closing_.stop_requested()) Later([answered = std::move(answered), answer] { answered(answer); });
  };
  // Kept, because dropping a future of std::async would block here until the request is over.
  requests_.push_back(std::async(std::launch::async, std::move(request)));
}

}  // namespace ember
