#pragma once

#include "engine/services/RewardedAds.h"
#include "platform/services/StandIn.h"

namespace ember {

/// Rewarded ads without an advertiser: the game's own five-second card. Without a presenter it runs its time unseen.
class LocalAds : public RewardedAds, public StandIn {
 public:
  static constexpr float kCardSeconds = 5;

  using StandIn::StandIn;

  void Initialize(Action done) override { Later(std::move(done)); }
  void Load(const std::string& adUnit, Events events) override;
  bool IsLoaded() const override { return loaded_; }
  void Show() override;
  void SetPresenter(Presenter presenter) override { presenter_ = std::move(presenter); }

 private:
  void Present(const Events& events);

  Events events_;
  Presenter presenter_;
  int loads_ = 0;
  bool loaded_ = false;
};

}  // namespace ember
