/*
 * Drops the checks whose owner is gone, then runs the others; one added meanwhile still runs in
 * the same loop.
 */
#include "engine/time/Watchers.h"

#include "engine/base/Log.h"

namespace ember {

void Watchers::Step() {
  watchers_.remove_if([](const Watcher& watcher) { return !watcher.owner; });
  for (const Watcher& watcher : watchers_) Guarded(watcher.check);
}

}  // namespace ember
