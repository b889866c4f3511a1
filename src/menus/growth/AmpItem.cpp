/*
 * Sells levels of one sword number for minerals and takes them back at half price. A purchase pays
 * the price stored for the current level, raises the level, and only then works out the next power
 * and price from the record. The refund replays the same price ramp tier by tier, as no tally of
 * the spending is kept. Both raise "mineralchange", the word on which a row rechecks its button.
 */
#include "menus/growth/AmpItem.h"

#include <algorithm>

#include "core/Core.h"
#include "core/lib/StringMoneyChanger.h"
#include "economy/board/SwordFunc.h"
#include "engine/base/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "mainscene/InfoManger.h"
#include "ui/Feedback.h"
#include "ui/layers/UI_P_05.h"

namespace ember {
namespace {

// Mineral, price and refund all count in this size, so changing it also changes what already
// raised swords get back.
constexpr int kLevelsPerTier = 10;
/// Of the base power. Single precision, and so a hair above a tenth: 70 gives 7, never 6.
constexpr float kPowerStep = 0.1f;

std::string MineralKey(int tier) { return "mineral_" + std::to_string(tier); }

}  // namespace

void AmpItem::SetUp(int index) {
  myNum = index;
  icon->SetSprite(SwordKey(index));
  lb_Btn->SetText(lang()["growth"]["amplification"]["button"].Text());
  lb_Retun->SetText(CommonText("returnminerals"));
  UpdateUI();
}

void AmpItem::Listner(Object*, const std::string& word) {
  if (word == "mineralchange") CheckButton();
}

void AmpItem::UpdateUI() {
  using StringMoneyChanger::ToStringMoney;
  const Sword& sword = MySword();
  ShowTitle(sword.lv, sword.lv >= Entry()["maxlv"].Int(), CommonText(SwordKey(myNum)));
  lb_Content->SetText(lang()["growth"]["enchant"]["contents"][0].Text() + "  " + ToStringMoney(sword.power) + " > " +
                      ToStringMoney(GetNextVal()));
  ShowPrice(GetPaymentType(sword), sword.price);
  CheckButton();
}

void AmpItem::CheckButton() {
  if (IsAtLastLevel()) lb_Btn->SetText("MAX");
  btn->SetUsable(CheckPossiblePay());
}

bool AmpItem::CheckPossiblePay() const { return !IsAtLastLevel() && HasMinerals(); }

void AmpItem::ClickUpgrade() {
  if (!HasMinerals()) return Refuse("lackofmineral");
  Sword& sword = MySword();
  // Taken before the level rises: level 10 pays in mineral_0, level 11 in mineral_1.
  const std::string mineral = GetPaymentType(sword);
  SavedAmount& balance = player().dic_Mineral.at(mineral);
  balance = Lib::MinusBiginteger(balance, sword.price);
  Celebrate();
  Raise("payment", mineral);

  // GetPrice needs the new level together with the old price, so the level goes first.
  ++sword.lv;
  sword.power = GetNextVal();
  sword.price = GetPrice();
  UpdateUI();
  Raise("ev_UIItem", "mineralchange");
  notices().CheckGrowth("mineral");
}

void AmpItem::GetBackTheMineral() {
  if (MySword().lv > 1) UI_P_05::Get().OpenYes(CommonText("returnmineral"), [this] { Refund(); });
}

void AmpItem::Refund() {
  Sword& sword = MySword();
  const long long priceStep = Entry()["price"].Int();
  for (int tier = 0, bought = sword.lv - 1; bought > 0; ++tier, bought -= kLevelsPerTier) {
    const int levels = std::min(bought, kLevelsPerTier);
    // The sum of a ramp of 1, 2, 3... steps. At level 13 twelve levels were bought: ten for 55
    // steps of mineral_0 and two for 3 steps of mineral_1.
    const long long spent = priceStep * levels * (levels + 1) / 2;
    SavedAmount& balance = player().dic_Mineral.at(MineralKey(tier));
    balance = Lib::PlusBiginteger(balance, std::to_string(spent / 2));
    LogInfo("refund of " + std::to_string(levels) + " levels for " + std::to_string(spent) + " " + MineralKey(tier) +
            ", balance " + balance);
  }
  sword.price = Entry()["price"].Text();
  sword.lv = 1;
  sword.power = Entry()["val"].Text();
  // Not just UpdateUI: CheckButton may have left "MAX" on the button, and only SetUp writes the
  // usual caption.
  SetUp(myNum);
  Raise("ev_UIItem", "mineralchange");
}

bool AmpItem::IsAtLastLevel() const {
  // 0 means no limit. With 100, level 98 can still buy and level 99 cannot.
  const int maxLv = Entry()["maxlv"].Int();
  return maxLv != 0 && MySword().lv >= maxLv - 1;
}

bool AmpItem::HasMinerals() const {
  return Lib::CompareTwoFigures(player().dic_Mineral.at(GetPaymentType(MySword())), MySword().price);
}

std::string AmpItem::GetPaymentType(const Sword& sword) { return MineralKey((sword.lv - 1) / kLevelsPerTier); }

std::string AmpItem::GetPrice() const {
  const std::string& step = Entry()["price"].Text();
  // With a step of 5, level 10 costs 50 and level 11 starts again at 5.
  const bool startsTier = MySword().lv % kLevelsPerTier == 1;
  return startsTier ? step : Lib::PlusBiginteger(MySword().price, step);
}

std::string AmpItem::GetNextVal() const {
  // A share of the table's base value, not of the current power, so growth is even: a base of 75
  // adds 7 at each level.
  const auto step = static_cast<long long>(Entry()["val"].Double() * static_cast<double>(kPowerStep));
  return Lib::PlusBiginteger(MySword().power, std::to_string(step));
}

Node AmpItem::Entry() const { return tables().json_Growth["amplification"]["contents"][myNum]; }

Sword& AmpItem::MySword() const { return player().dic_Sword.at(myNum); }

}  // namespace ember
