/*
 * Posts answers to the mailbox, and guards work against exceptions and a missing network.
 */
#include "platform/services/StandIn.h"

#include <thread>

#include "engine/base/Log.h"
#include "engine/base/Mailbox.h"
#include "engine/services/Reachability.h"

namespace ember {

bool StandIn::Works() const { return !failing && network_.IsReachable(); }

bool StandIn::Try(const Action& work) const {
  if (!Works()) return false;
  // Stays false when the work throws, as the line that sets it is then skipped.
  bool done = false;
  Guarded([&] {
    work();
    done = true;
  });
  return done;
}

void StandIn::Later(Action answer, float delaySeconds) const {
  if (answer) mailbox_.Post(std::move(answer), delaySeconds);
}

void StandIn::LaterOnWorker(Action work) const {
  // The join keeps the captured work alive until the thread is done with it.
  Later([work = std::move(work)] { std::thread([&] { Guarded(work); }).join(); });
}

}  // namespace ember
