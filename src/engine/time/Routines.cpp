/*
 * Resumes the waiting routines once per step. Stopping one only clears its owner, and Step erases
 * it after the loop, so routines may stop each other or themselves meanwhile.
 */
#include "engine/time/Routines.h"

#include "engine/base/Log.h"

namespace ember {

void Routines::Running::Resume() {
  bool goesOn = false;
  if (owner) Guarded([&] { goesOn = routine.Resume(); });
  if (!goesOn) owner = nullptr;
}

int Routines::Start(Component& owner, Routine routine) {
  const int number = ++lastNumber_;
  running_.emplace_back(new Running{owner, std::move(routine), number})->Resume();
  return number;
}

void Routines::Stop(int number) {
  for (const auto& running : running_) {
    if (running->number == number) running->owner = nullptr;
  }
}

void Routines::StopAll(const Component& owner) {
  for (const auto& running : running_) {
    if (running->owner == &owner) running->owner = nullptr;
  }
}

void Routines::Step() {
  // A routine started during the loop has already run in Start; the count taken beforehand leaves
  // it for the next step.
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) running_[i]->Resume();
  std::erase_if(running_, [](const auto& running) { return !running->owner; });
}

}  // namespace ember
