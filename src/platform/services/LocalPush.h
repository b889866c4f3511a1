#pragma once

#include "engine/services/PushMessages.h"
#include "platform/services/StandIn.h"

namespace ember {

/// Push messages without a sender: it issues a token, and passes on what it is given.
class LocalPush : public PushMessages, public StandIn {
 public:
  using StandIn::StandIn;

  void Register(Handlers handlers) override {
    handlers_ = std::move(handlers);
    Later([this] {
      if (Works() && handlers_.tokenReceived) handlers_.tokenReceived("local-token");
    });
  }

  void Deliver(Data message) {
    Later([=, this] {
      if (Works() && handlers_.messageReceived) handlers_.messageReceived(message);
    });
  }

 private:
  Handlers handlers_;
};

}  // namespace ember
