#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace ember {

/// A source of the time that does not depend on the device's clock.
class NetworkTime {
 public:
  struct Answer {
    bool success = false;
    std::string error;
    std::int64_t unixSeconds = 0;
  };
  using Callback = std::function<void(const Answer&)>;

  virtual ~NetworkTime() = default;
  virtual void Request(Callback answered) = 0;
};

}  // namespace ember
