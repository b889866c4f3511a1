/*
 * Offers itself to the ad service as the presenter, then shows a countdown page for each request.
 * The service's callback waits in finish_ until Close reports true for a full countdown or false
 * for a skip.
 */
#include "mainscene/boosts/AdCard.h"

#include <cmath>

#include "core/JsonManager.h"
#include "engine/Host.h"
#include "engine/services/RewardedAds.h"
#include "engine/services/Services.h"
#include "engine/time/Clock.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"

namespace ember {

void AdCard::OnCreate() {
  services().ads.SetPresenter([this](float seconds, std::function<void(bool)> finish) {
    finish_ = std::move(finish);
    StartRoutine(Show(seconds));
  });
}

// The presenter holds a bare pointer to this card, so it must be taken back before the card goes.
void AdCard::OnDestroy() { services().ads.SetPresenter({}); }

Routine AdCard::Show(float seconds) {
  page->SetActive(true);
  const std::string caption = lang()["ui"]["adwait"].Text() + " ";
  for (float left = seconds; left > 0; left -= frameClock().unscaledDelta) {
    bar->SetValue(1 - left / seconds);
    // Rounding up shows 4.2 seconds as 5, and keeps 0 off the label while time is left.
    countdown->SetText(caption + std::to_string(static_cast<int>(std::ceil(left))));
    co_await kNextFrame;
  }
  Close(true);
}

void AdCard::Close(bool watchedToEnd) {
  // After a skip the countdown must stop, or it would later call Close(true) as well.
  if (!watchedToEnd) StopRoutines();
  page->SetActive(false);
  finish_(watchedToEnd);
}

}  // namespace ember
