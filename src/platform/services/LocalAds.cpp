/*
 * Acts out the life of a rewarded ad through timed callbacks. Load reports success or a delayed
 * failure, and Show spends the loaded ad and presents the card. The reward, if earned, is reported
 * before the closing.
 */
#include "platform/services/LocalAds.h"

#include <memory>
#include <utility>

namespace ember {

namespace {

/// The game asks again at once after a failure, which would otherwise happen in every frame.
constexpr float kFailureSeconds = 3;

}  // namespace

void LocalAds::Load(const std::string&, Events events) {
  events_ = std::move(events);
  loaded_ = false;
  const bool works = Works();
  const auto finish = [this, works, load = ++loads_] {
    // A newer Load has raised the count, so this outcome is out of date.
    if (load != loads_) return;
    loaded_ = works;
    RunIfSet(works ? events_.loaded : events_.failedToLoad);
  };
  Later(finish, works ? 0 : kFailureSeconds);
}

void LocalAds::Show() {
  if (!std::exchange(loaded_, false) || !Works()) return Later(events_.failedToShow);
  Later(events_.opening);
  // Copied, so that a Load during the card cannot swap the callbacks.
  Later([this, events = events_] { Present(events); });
}

void LocalAds::Present(const Events& events) {
  const auto finish = [this, events, finished = std::make_shared<bool>()](bool watchedToEnd) {
    // Copies of finish share the flag, so a second call does nothing.
    if (std::exchange(*finished, true)) return;
    if (watchedToEnd) Later(events.rewardEarned);
    Later(events.closed);
  };
  if (presenter_) return presenter_(kCardSeconds, finish);
  Later([finish] { finish(true); }, kCardSeconds);
}

}  // namespace ember
