/*
 * Shows a gem pack with its bonus and hands over both together. Gems reads the pack's base amount
 * from the table and Bonus derives the extra from it, for the label and the purchase alike.
 * Amounts stay decimal strings throughout.
 */
#include "menus/store/JewlyItem.h"

#include <algorithm>

#include "core/Core.h"
#include "menus/store/StoreGoods.h"

namespace ember {
namespace {

constexpr int kSaleRate = 10'000;
constexpr int kRatePerAttendanceLevel = 1'000;

}  // namespace

void JewlyItem::SetUp(int index) {
  number = index;
  UpdateUI();
}

const std::string& JewlyItem::Gems() const { return StoreTable("jems")["numbers"][number].Text(); }

std::string JewlyItem::Bonus() const {
  const long long attendance = std::max(0, player().baseData.attLv);
  // A sale and attendance level 3 give 10,000 + 3,000 = 13,000. A level below zero counts as none.
  const long long rate = (data().isSale ? kSaleRate : 0) + attendance * kRatePerAttendanceLevel;
  return Lib::CalPercentageToValue_Rate(Gems(), std::to_string(rate));
}

void JewlyItem::UpdateUI() {
  bonusIcon->SetActive(data().isSale);
  lb_Title->SetText(StoreTexts("jewly")["title"][number].Text());
  lb_Btn->SetText(StoreTexts("btn").Text());
  icon->SetSprite(StoreTable("jems")["sprite"][number].Text());
  reItem->SetUp("jem",
                Lib::MakeCommaWithFigure(Gems()) + "[06E300] (BONUS +" + Lib::MakeCommaWithFigure(Bonus()) + ")[-]");
}

void JewlyItem::PurchaseItem() {
  HandOver("jem", Lib::PlusBiginteger(Gems(), Bonus()));
  // Saved after the hand-over, so that the save can include the new gems.
  data().SaveDataToServer(false);
}

}  // namespace ember
