/*
 * Sells levels of one production stat. SetUp copies the stat's table row into st, and Track finds
 * the saved level, value and price to work on. A click buys or tells why it cannot, then reports
 * to the mission and saves; Buy raises the saved figures before paying and announces the stat
 * through statcon, by which ActiveSkillUI retimes its widgets.
 */
#include "economy/rows/ProductionItem.h"

#include "core/Core.h"
#include "economy/rows/ValueText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "mainscene/tutorial/TutorialCon.h"
#include "ui/Feedback.h"

namespace ember {
namespace {

constexpr double kCapPriceRise = 1.0;
constexpr double kTimePriceRise = 0.8;
constexpr int kSecondSoldierPrice = 300;
constexpr int kSoldierPriceStep = 600;

}  // namespace

void ProductionItem::OnSwitchOn() {
  Item::OnSwitchOn();
  dragScroll->scrollsList = TutorialCon::HasEnded();
}

void ProductionItem::SetUp(int index) {
  const Node row = tables().json_Growth["production"]["contents"][index];
  myNum = index;
  st = {.stat = row["stat"].Text(),
        .paymentType = row["payment"].Text(),
        .maxLv = row["maxlv"].Int(),
        .operationType = row["operation"].Text(),
        .valType = row["valtype"].Text(),
        .valIncre = row["valIncre"].Text(),
        .priceIncre = row["price"].Text()};
  icon->SetSprite(row["sprite"].Text());
  lb_Btn->SetText(lang()["growth"]["production"]["button"].Text());
  UpdateUI();
}

Production& ProductionItem::Track() const { return player().dic_Production.at(st.stat); }

bool ProductionItem::IsAtMax() const { return st.maxLv != 0 && Track().p_Lv >= st.maxLv; }

std::string ProductionItem::GetNextVal() const {
  if (st.operationType == "plus") return Lib::PlusBiginteger(Track().p_Val, st.valIncre);
  if (st.operationType == "minus") return Lib::MinusBiginteger(Track().p_Val, st.valIncre);
  return {};
}

std::string ProductionItem::GetNextPrice() const {
  const Production& track = Track();
  // Runs after the level has gone up: level 1 gives 300, level 2 gives 600 * 1 = 600 and level 3
  // gives 1200. The formula alone would give 0 at level 1.
  if (st.stat == "SOLDIER") {
    return std::to_string(track.p_Lv == 1 ? kSecondSoldierPrice : kSoldierPriceStep * (track.p_Lv - 1));
  }
  std::string rise = st.priceIncre;
  // For these stats the rise is a share of the current price and replaces the table's fixed
  // amount.
  if (st.stat == "GETMAX" || st.stat == "MAKEMAX") rise = Lib::CalPercentOfValue(track.p_Price, kCapPriceRise);
  if (st.stat == "MAKETIME") rise = Lib::CalPercentOfValue(track.p_Price, kTimePriceRise);
  return Lib::PlusBiginteger(track.p_Price, rise);
}

void ProductionItem::UpdateUI() {
  const Production& track = Track();
  ShowTitle(track.p_Lv, IsAtMax(), lang()["growth"]["production"]["title"][myNum].Text());
  // Values in seconds are stored in hundredths: 480 is shown as 4.8.
  lb_Content->SetText(st.valType == "sec"
                          ? " " + InHundredths(track.p_Val) + " > " + InHundredths(GetNextVal()) + "(sec)"
                          : " " + track.p_Val + " > " + GetNextVal());
  ShowPrice(st.paymentType, track.p_Price);
}

bool ProductionItem::CheckPossiblePay() const {
  return !IsAtMax() && data().PossibleToPay(st.paymentType, Track().p_Price);
}

void ProductionItem::CheckButton() { btn->SetUsable(CheckPossiblePay()); }

void ProductionItem::ClickUpgrade() {
  if (tutorial().IsAt("soldier") && st.stat != "SOLDIER") return;
  if (CheckPossiblePay()) {
    Buy();
  } else if (IsAtMax()) {
    // The cap is reported ahead of the money, so a capped row says so even to a player who could
    // not pay.
    Refuse("alertmaxlv");
  } else {
    RefusePayment(st.paymentType);
  }
  // Reached after a refusal as well as after a purchase.
  ReportMission(*this);
  data().SaveData();
}

void ProductionItem::Buy() {
  Production& track = Track();
  // A copy, because p_Price is overwritten before the old price is paid.
  const std::string price = track.p_Price;
  track.p_Val = GetNextVal();
  ++track.p_Lv;
  track.p_Price = GetNextPrice();
  // Paying tests the notice marks again, which must see the new price.
  data().PayPrice(st.paymentType, price);
  UpdateUI();
  Raise("statcon", st.stat);
  Celebrate();
  if (st.stat == "SOLDIER") tutorial().Complete("soldier");
}

}  // namespace ember
