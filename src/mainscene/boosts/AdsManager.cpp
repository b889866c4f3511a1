/*
 * Runs the cycle of a rewarded ad. Once the service is initialized, SetAds loads an ad and hands
 * over the callbacks; ShowReward stores the caller's action and plays the ad; the earned reward
 * runs that action after a short delay, and closing the ad loads the next one. The two flags
 * behind IsBusy protect the stored action in the meantime.
 */
#include "mainscene/boosts/AdsManager.h"

#include "core/Settings.h"
#include "engine/Host.h"
#include "engine/base/Log.h"
#include "engine/services/RewardedAds.h"
#include "engine/services/Services.h"
#include "ui/Feedback.h"

namespace ember {
namespace {

constexpr float kGrantDelay = 0.1f;
constexpr float kReloadDelay = 2;

}  // namespace

void AdsManager::OnCreate() { services().ads.Initialize(WhileAlive(&AdsManager::SetAds)); }

Action AdsManager::WhileAlive(void (AdsManager::*handler)()) {
  return [self = Ref<AdsManager>(this), handler] {
    if (self) (*self.*handler)();
  };
}

void AdsManager::SetAds() {
  services().ads.Load(Setting("ad_unit"), {.loaded = WhileAlive(&AdsManager::HandleRewardedAdLoaded),
                                           .failedToLoad = WhileAlive(&AdsManager::HandleRewardedAdFailedToLoad),
                                           .opening = WhileAlive(&AdsManager::HandleRewardedAdOpening),
                                           .failedToShow = WhileAlive(&AdsManager::HandleRewardedAdFailedToShow),
                                           .closed = WhileAlive(&AdsManager::HandleRewardedAdClosed),
                                           .rewardEarned = WhileAlive(&AdsManager::HandleUserEarnedReward)});
}

bool AdsManager::CheckAdsLoaded() const { return services().ads.IsLoaded(); }

void AdsManager::ShowReward(Action _ac) {
  if (IsBusy()) return;
  ac = std::move(_ac);
  if (!CheckAdsLoaded()) {
    // With no ad at hand this press only asks for a load. An ad that arrives later does not play
    // by itself; the player has to press again.
    SetAds();
    return ToastText("Not Ready");
  }
  isShowing_ = true;
  services().ads.Show();
}

void AdsManager::HandleRewardedAdLoaded() {
  Raise("ads", "ready");
  LogInfo("An ad has loaded");
}

void AdsManager::HandleRewardedAdOpening() { LogInfo("An ad is opening"); }

void AdsManager::HandleRewardedAdClosed() {
  isShowing_ = false;
  SetAds();
}

void AdsManager::HandleUserEarnedReward() { StartRoutine(GrantReward()); }

Routine AdsManager::GrantReward() {
  // If the ad closes during the wait, isShowing_ falls, and this flag alone keeps IsBusy true so
  // that ac cannot be replaced.
  isRewardDue_ = true;
  co_await Wait{kGrantDelay};
  isRewardDue_ = false;
  Raise("ads", "notready");
  // This only schedules the next load; the action below runs at once, not after kReloadDelay.
  CallAfter(&AdsManager::EndReady, kReloadDelay);
  RunIfSet(ac);
}

}  // namespace ember
