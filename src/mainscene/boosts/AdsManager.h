#pragma once

#include "core/lib/SingleTon.h"

namespace ember {

/// Keeps one rewarded ad loaded, and runs a caller's action once the player has watched it to the end.
/// It raises "ads" with "ready" when an ad has loaded, and with "notready" when one has been used.
class AdsManager : public SingleTon<AdsManager> {
 public:
  /// Does nothing while IsBusy, so that no press can take the place of a reward that is on its way.
  void ShowReward(Action _ac);
  void SetAds();
  bool CheckAdsLoaded() const;
  /// An ad is playing, or its reward is about to be granted.
  bool IsBusy() const { return isShowing_ || isRewardDue_; }

 private:
  void OnCreate() override;
  void HandleRewardedAdLoaded();
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToLoad() { SetAds(); }
  void HandleRewardedAdFailedToShow() { HandleRewardedAdClosed(); }
  void HandleRewardedAdClosed();
  void HandleUserEarnedReward();
  Routine GrantReward();
  void EndReady() { SetAds(); }
  /// The service may answer after the scene has gone.
  Action WhileAlive(void (AdsManager::*handler)());

  Action ac;
  bool isShowing_ = false;
  bool isRewardDue_ = false;
};

}  // namespace ember
