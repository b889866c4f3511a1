#pragma once

#include <future>
#include <list>
#include <optional>
#include <stop_token>

#include "engine/services/NetworkTime.h"
#include "platform/services/StandIn.h"

namespace ember {

/// Network time from a web server's Date header or, without a server, from the system's clock or a stepped one.
class LocalTime : public NetworkTime, public StandIn {
 public:
  LocalTime(Mailbox& mailbox, const Reachability& network, std::string timeUrl);
  ~LocalTime() override;

  void Request(Callback answered) override;

  /// Leaves the system's clock: from now on the time moves only by Advance.
  void SetSteppedTime(double unixSeconds) { stepped_ = unixSeconds; }
  void Advance(double seconds) { stepped_ = UnixSeconds() + seconds; }
  double UnixSeconds() const;

  /// How long the server may take.
  float timeoutSeconds = 10;

 private:
  void AskServer(Callback answered);

  std::string timeUrl_;
  std::optional<double> stepped_;
  std::stop_source closing_;
  std::list<std::future<void>> requests_;
};

}  // namespace ember
