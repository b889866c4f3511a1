#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/base/Action.h"

namespace ember {

/// How the outside services answer: an action posted from any thread runs on the main thread, at the start of a later
/// frame.
class Mailbox {
 public:
  /// `delaySeconds` is unscaled time of running frames.
  void Post(Action action, double delaySeconds = 0);
  /// Runs what is due, in the order of posting.
  void Deliver(double elapsedSeconds);

 private:
  struct Letter {
    Action action;
    double secondsLeft;
  };

  std::mutex mutex_;
  std::vector<Letter> letters_;
  std::atomic<bool> hasLetters_ = false;
};

Mailbox& mailbox();

}  // namespace ember
