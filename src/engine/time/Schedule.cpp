/*
 * Keeps delayed and repeating calls in one unsorted list. Step opens a new round, then takes the
 * due calls one at a time, earliest first. Each is searched for anew, so a call may add or remove
 * entries. A lower bound on the due times lets a step with nothing due return at once.
 */
#include "engine/time/Schedule.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/time/Clock.h"

namespace ember {

void Schedule::Add(Component& owner, MethodKey method, Action call, float seconds, float interval) {
  entries_.push_back({owner, method, std::move(call), frameClock().time + seconds, interval, round_});
  earliest_ = std::min(earliest_, entries_.back().due);
}

void Schedule::Remove(const Component& owner, MethodKey method) {
  // The bound in earliest_ stays as it was; being too low costs one needless search.
  std::erase_if(entries_, [&](const Entry& entry) { return entry.Is(owner, method); });
}

void Schedule::RemoveAll(const Component& owner) {
  std::erase_if(entries_, [&](const Entry& entry) { return entry.owner == &owner; });
}

void Schedule::SetPaused(const Component& owner, MethodKey method, bool paused) {
  const double now = frameClock().time;
  for (Entry& entry : entries_) {
    // Pausing twice would overwrite the time left with infinity.
    if (!entry.Is(owner, method) || entry.leftWhenPaused.has_value() == paused) continue;
    if (paused) {
      // An entry due at 12 and paused at 10 keeps 2 seconds; resumed at 50, it is due at 52.
      entry.leftWhenPaused = std::exchange(entry.due, kNever) - now;
    } else {
      entry.due = now + *std::exchange(entry.leftWhenPaused, std::nullopt);
      earliest_ = std::min(earliest_, entry.due);
    }
  }
}

const Schedule::Entry* Schedule::Find(const Component& owner, MethodKey method) const {
  const auto found = std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.Is(owner, method); });
  return found == entries_.end() ? nullptr : &*found;
}

bool Schedule::IsRunning(const Component& owner, MethodKey method) const {
  const Entry* entry = Find(owner, method);
  return entry && !entry->leftWhenPaused;
}

float Schedule::Remaining(const Component& owner, MethodKey method) const {
  const Entry* entry = Find(owner, method);
  return entry ? static_cast<float>(std::max(0.0, entry->leftWhenPaused.value_or(entry->due - frameClock().time))) : 0;
}

Action Schedule::TakeDueCall() {
  // Entries added during this step carry the current round and count as never due, so a call that
  // sets itself again without delay cannot keep the loop going.
  const auto moment = [&](const Entry& entry) { return entry.round < round_ ? entry.due : kNever; };
  const auto first = std::ranges::min_element(entries_, {}, moment);
  if (first == entries_.end() || !frameClock().HasReached(moment(*first))) return {};
  Action call = first->call;
  if (first->interval > 0) {
    // Counts from the old due time, not from now, to keep the rhythm: due at 1 with interval 0.5,
    // it is called twice at time 1.7 and next at 2.
    first->due += first->interval;
  } else {
    entries_.erase(first);
  }
  return call;
}

void Schedule::Step() {
  if (!frameClock().HasReached(earliest_)) return;
  ++round_;
  // The last hooks of a dying object may have set calls on components that were already retired.
  std::erase_if(entries_, [](const Entry& entry) { return !entry.owner; });
  while (const Action call = TakeDueCall()) Guarded(call);
  earliest_ = entries_.empty() ? kNever : std::ranges::min_element(entries_, {}, &Entry::due)->due;
}

}  // namespace ember
