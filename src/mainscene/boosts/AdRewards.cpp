/*
 * Puts the steps shared by ad rewards in one place: who must watch, whether there is a network,
 * and what is counted.
 */
#include "mainscene/boosts/AdRewards.h"

#include "core/Core.h"
#include "engine/Host.h"
#include "engine/services/Reachability.h"
#include "engine/services/Services.h"
#include "mainscene/GManager.h"
#include "mainscene/boosts/AdsManager.h"
#include "mainscene/missions/MissionUI.h"
#include "ui/Feedback.h"

namespace ember {

bool IsAdFree() { return player().P_Store.isPurchasedAds; }

bool RequireNetwork() {
  if (services().network.IsReachable()) return true;
  Toast("notinternet");
  return false;
}

void GrantForAd(Action grant) {
  // The counting travels with the grant, so an ad that is asked for but earns nothing does not
  // advance the quest or the mission.
  const auto countAndGrant = [grant = std::move(grant)] {
    game().AddAchivement(true, "d_ads", "1");
    game().missionUI->UpdateData("ads");
    grant();
  };
  // Returns before the network test, so this path also works offline.
  if (IsAdFree()) return countAndGrant();
  if (RequireNetwork()) AdsManager::Get().ShowReward(countAndGrant);
}

}  // namespace ember
