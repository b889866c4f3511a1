#pragma once

#include "engine/base/Action.h"

namespace ember {

class Mailbox;
class Reachability;

/// What the offline stand-ins of the outside services share: they answer in a later frame, and can be made to fail.
class StandIn {
 public:
  StandIn(Mailbox& mailbox, const Reachability& network) : mailbox_(mailbox), network_(network) {}
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;

  /// While set, every request fails.
  bool failing = false;

 protected:
  /// Like the real service, a stand-in does not work without a network.
  bool Works() const;
  /// Does a piece of work if the service works, and tells whether it went well. An error is logged.
  bool Try(const Action& work) const;
  /// Safe from any thread.
  void Later(Action answer, float delaySeconds = 0) const;
  /// Later, on a worker thread. The frame waits for it, so that the same seed and input always give the same game.
  void LaterOnWorker(Action work) const;

 private:
  Mailbox& mailbox_;
  const Reachability& network_;
};

}  // namespace ember
