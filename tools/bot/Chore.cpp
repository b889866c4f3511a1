/*
 * Runs a chore once its time has come, and sets the next time a full interval ahead after a
 * success, or three seconds ahead after an Error.
 */
#include "bot/Chore.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace ember {
namespace {

constexpr int kFailuresOfADeadEnd = 4;
constexpr double kRetrySeconds = 3;

}  // namespace

void Chore::TendIfDue() {
  if (PlayTime() < dueAt_) return;
  try {
    Tend();
    failures_ = 0;
    dueAt_ = PlayTime() + interval_;
  } catch (const Error& error) {
    dueAt_ = PlayTime() + kRetrySeconds;
    // Tested for equality, so a long run of failures is logged once, at the fourth; a success
    // starts the count again.
    if (++failures_ == kFailuresOfADeadEnd) LogError(std::string("dead end in ") + name_ + ": " + error.what());
  }
}

}  // namespace ember
