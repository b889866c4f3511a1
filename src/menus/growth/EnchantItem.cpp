/*
 * Buys levels of one enchantment, once per press or repeatedly while a basic stat's button is
 * held. Every attempt goes through ClickUpgrade, and a successful Buy books the next one, so a
 * refusal ends the chain by itself. The table row kept in entry_ names the stat and the payment,
 * and through the stat the saved track, so SetUp must run before the other methods.
 */
#include "menus/growth/EnchantItem.h"

#include "core/Core.h"
#include "economy/StatManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "mainscene/InfoManger.h"
#include "mainscene/tutorial/TutorialCon.h"
#include "menus/growth/EnchantRules.h"
#include "ui/Feedback.h"

namespace ember {
namespace {

constexpr int kFirstPercentRow = 6;
constexpr float kRepeatSeconds = 0.1f;

/// A rate in hundredths as a percentage, in double precision: "150" gives "1.5".
std::string Percent(std::string_view rate) { return Lib::NumberText(Lib::ToDouble(rate) / 100); }

}  // namespace

void EnchantItem::SetUp(int index) {
  myNum = index;
  entry_ = tables().json_Growth["enchant"]["contents"][index];
  icon->SetSprite(entry_["sprite"].Text());
  lb_Btn->SetText(lang()["growth"]["enchant"]["button"].Text());
  plusIcon->SetActive(index >= kFirstPercentRow);
  UpdateUI();
}

void EnchantItem::OnSwitchOn() {
  Item::OnSwitchOn();
  object().Get<Control>().scrollsList = TutorialCon::HasEnded();
}

void EnchantItem::OnSwitchOff() {
  Item::OnSwitchOff();
  // Ends a hold whose release may not come once the row is switched off.
  OnPressing(false);
}

void EnchantItem::UpdateUI() {
  const Enchant& track = Track();
  const std::string next = NextEnchantValue(entry_, track);
  const std::string& type = entry_["valtype"].Text();
  ShowTitle(track.e_Lv, IsMax(), lang()["growth"]["enchant"]["title"][myNum].Text());
  // "per" values are stored in hundredths: 150 shows as 1.5.
  lb_Content->SetText(type == "per" ? Percent(track.e_Val) + " > " + Percent(next) + "(%)"
                                    : track.e_Val + " > " + next + (type == "sec" ? "(sec)" : ""));
  ShowPrice(Payment(), track.e_Price);
}

void EnchantItem::OnPressing(bool press) {
  isPressing = press;
  // Drops the call still booked from an earlier press, so that two chains can't run at once.
  CancelCall(&EnchantItem::ClickUpgrade);
  if (press) ClickUpgrade();
}

void EnchantItem::ClickUpgrade() {
  // During this tutorial step only the SOUL row reacts, and the others stay silent.
  if (tutorial().IsAt("soul") && Stat() != "SOUL") return;
  if (IsMax()) return Refuse("alertmaxlv");
  if (CheckPossiblePay()) {
    Buy();
  } else {
    RefusePayment(Payment());
  }
  ReportMission(*this);
}

bool EnchantItem::CheckPossiblePay() const { return !IsMax() && data().PossibleToPay(Payment(), Track().e_Price); }

void EnchantItem::Buy() {
  Celebrate();
  // Before RaiseLevel, which overwrites the price.
  data().PayPrice(Payment(), Track().e_Price);
  RaiseLevel();
  if (Stat() == "SOUL") tutorial().Complete("soul");
  // A lucky second level is free, but must not pass the maximum that the first may have reached.
  if (!IsMax() && stats().Get2StepUp(Stat())) {
    RaiseLevel();
    FloatText(btn->object().Position(), CommonText("2stepup"));
  }
  UpdateUI();
  notices().CheckGrowth(Payment());
  if (isPressing && IsBasicEnchant(Stat())) CallAfter(&EnchantItem::ClickUpgrade, kRepeatSeconds);
}

void EnchantItem::RaiseLevel() {
  Enchant& track = Track();
  // The value goes before the level, because its step depends on the level being left: from level
  // 10 POWER gains 1, from level 11 it gains 2.
  track.e_Val = NextEnchantValue(entry_, track);
  track.e_Price = GetNextPriceOfPH(entry_, ++track.e_Lv, track.e_Price);
}

bool EnchantItem::IsMax() const {
  // 0 means no limit.
  const int maxLv = entry_["maxlv"].Int();
  return maxLv != 0 && Track().e_Lv >= maxLv;
}

Enchant& EnchantItem::Track() const { return player().dic_Enchant.at(Stat()); }

}  // namespace ember
