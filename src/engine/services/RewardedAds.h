#pragma once

#include <functional>
#include <string>

#include "engine/base/Action.h"

namespace ember {

/// Ads that the player chooses to watch for a reward. One ad is held at a time, and it shows once.
class RewardedAds {
 public:
  /// Any of them may be empty. A showing raises `opening`, `rewardEarned` if it was watched to the end, then `closed`.
  struct Events {
    Action loaded, failedToLoad, opening, failedToShow, closed, rewardEarned;
  };
  /// Shows a card for `seconds`, and calls `finish` when the card goes.
  using Presenter = std::function<void(float seconds, std::function<void(bool watchedToEnd)> finish)>;

  virtual ~RewardedAds() = default;

  virtual void Initialize(Action done) = 0;
  /// Drops the ad held so far, and loads a new one.
  virtual void Load(const std::string& adUnit, Events events) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  /// The game's own house card, for a service that brings no ads.
  virtual void SetPresenter(Presenter presenter) = 0;
};

}  // namespace ember
