/*
 * Post queues actions under a mutex; Deliver ages them all, takes out the due ones and runs them.
 */
#include "engine/base/Mailbox.h"

#include "engine/base/Log.h"

namespace ember {

void Mailbox::Post(Action action, double delaySeconds) {
  const std::lock_guard lock(mutex_);
  letters_.push_back({std::move(action), delaySeconds});
  hasLetters_ = true;
}

void Mailbox::Deliver(double elapsedSeconds) {
  if (!hasLetters_) return;
  std::vector<Action> due;
  {
    const std::lock_guard lock(mutex_);
    for (Letter& letter : letters_) {
      letter.secondsLeft -= elapsedSeconds;
      if (letter.secondsLeft <= 0) due.push_back(std::move(letter.action));
    }
    std::erase_if(letters_, [](const Letter& letter) { return letter.secondsLeft <= 0; });
    hasLetters_ = !letters_.empty();
  }
  // The lock is released by now, so an action may post again; that letter waits for the next
  // Deliver.
  for (const Action& action : due) Guarded(action);
}

}  // namespace ember
