#pragma once

#include <functional>
#include <map>
#include <string>

namespace ember {

/// Messages that the publisher sends to the running app.
class PushMessages {
 public:
  using Data = std::map<std::string, std::string>;
  struct Handlers {
    std::function<void(const std::string& token)> tokenReceived;
    std::function<void(const Data&)> messageReceived;
  };

  virtual ~PushMessages() = default;
  /// Replaces the handlers registered before.
  virtual void Register(Handlers handlers) = 0;
};

}  // namespace ember
