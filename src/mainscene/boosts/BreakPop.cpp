/*
 * Offers a reward for time away or from a sack, to be taken plainly or multiplied for an ad. The
 * two SetUp methods choose currency, amount and factor, Offer stores and shows them, and either
 * button ends in Credit. While myObj is on, the offer is unpaid. offerNumber_ lets a reward that
 * comes after an ad see whether its own offer is still in the pop-up.
 */
#include "mainscene/boosts/BreakPop.h"

#include <algorithm>

#include "core/Core.h"
#include "economy/StatManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "mainscene/boosts/AdRewards.h"
#include "mainscene/boosts/AdsManager.h"
#include "ui/Feedback.h"

namespace ember {
namespace {

constexpr int kMostMinutes = 300;
constexpr int kFewestMinutes = 30;
constexpr int kGoldTimes = 4;

/// `below` is never drawn.
struct Loot {
  const char* payment;
  int least, below, times;
};
struct Sack {
  Loot usual, rare;
};
constexpr float kUsualChance = 0.8f;
// Four times out of five this pays 40 to 49 dstone, otherwise 5 to 9 jem; an ad doubles either.
constexpr Sack kPurpleSack{{"dstone", 40, 50, 2}, {"jem", 5, 10, 2}};
constexpr Sack kRedSack{{"pstone", 40, 50, 2}, {"soul", 120, 150, 4}};

}  // namespace

void BreakPop::OnCreate() { lb_recieve->SetText(lang()["store"]["btn2"].Text()); }

int BreakPop::PaidMinutes(TimeSpan away) {
  // Hours leaves out whole days, so without this line an absence of one day and ten minutes would
  // pay nothing.
  if (away.Days() >= 1) return kMostMinutes;
  // Minutes short of 30 are dropped: 0:29 pays 0, 2:29 pays 120 and 2:45 pays 165. At 5:30 the sum
  // of 330 is cut to 300.
  return std::clamp(60 * away.Hours() + (away.Minutes() >= kFewestMinutes ? away.Minutes() : 0), 0, kMostMinutes);
}

void BreakPop::SetUp(TimeSpan ts) {
  Offer("offlinetitle", "gold", Lib::TimesBiginteger(stats().GetGold(), std::to_string(PaidMinutes(ts))), kGoldTimes);
  data().StampLastConnection();
}

void BreakPop::SetUp_02(std::string_view curNm) {
  if (curNm == "yellow") {
    return Offer("goblintitle", "gold", Lib::TimesBiginteger(stats().GetGold_Reward(), "2"), kGoldTimes);
  }
  // Every name other than "yellow" and "pur" gets the red sack.
  const Sack& sack = curNm == "pur" ? kPurpleSack : kRedSack;
  const Loot& loot = Lib::RandomTrueFalse(kUsualChance) ? sack.usual : sack.rare;
  Offer("goblintitle", loot.payment, std::to_string(Lib::GetRanIntValue(loot.least, loot.below)), loot.times);
}

void BreakPop::Offer(std::string_view titleKey, std::string payment, std::string amount, int times) {
  // The pop-up holds one offer: one that is still open is paid before it gives way.
  PayOpenOffer();
  // The fields may change only from here on, because paying the open offer still reads the old
  // rewardNm and rewardVal.
  ++offerNumber_;
  rewardNm = std::move(payment);
  rewardVal = std::move(amount);
  timesNumber = std::to_string(times);
  myObj->SetActive(true);
  lb_Title->SetText(lang()["ui"][titleKey].Text());
  iconSpr->SetSprite(rewardNm);
  adMark->SetSprite(IsAdFree() ? "icon_gifts" : "icon_ad");
  lb_Prce->SetText(StringMoneyChanger::ToStringMoney(rewardVal));
  lb_Times->SetText("X" + timesNumber);
}

// While an ad plays or its reward is due, neither button works, so the plain amount cannot be
// claimed by a tap in between.
bool BreakPop::CanClaim() const { return myObj->IsOn() && !AdsManager::Get().IsBusy(); }

void BreakPop::GetBtn() {
  if (CanClaim()) Pay(rewardVal);
}

void BreakPop::Get2XBtn() {
  if (!CanClaim()) return;
  // The offer is copied into the action because the fields may hold another one by the time the ad
  // ends.
  GrantForAd([this, offer = offerNumber_, payment = rewardNm, plain = rewardVal, times = timesNumber] {
    if (offer != offerNumber_) {
      // Another offer took the pop-up during the ad, and this one was paid plainly then.
      return Credit(payment, Lib::MinusBiginteger(Lib::TimesBiginteger(plain, times), plain));
    }
    if (myObj->IsOn()) Pay(Lib::TimesBiginteger(plain, times));  // else it was paid plainly meanwhile
  });
}

void BreakPop::PayOpenOffer() {
  if (myObj->IsOn()) Pay(rewardVal);
}

void BreakPop::Pay(const std::string& amount) {
  // Closing the pop-up is what marks the offer as paid; CanClaim and PayOpenOffer both test it.
  myObj->SetActive(false);
  Credit(rewardNm, amount);
}

// Leaves the pop-up and its fields alone, so a late ad reward can be credited while another offer
// is open.
void BreakPop::Credit(const std::string& payment, const std::string& amount) {
  data().PlusReward(payment, amount);
  audio().EffSound("success");
  ToastText(Lib::Frame(CommonText(payment), StringMoneyChanger::ToStringMoney(amount)));
}

}  // namespace ember
