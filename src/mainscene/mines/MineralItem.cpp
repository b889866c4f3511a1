/*
 * Shows one mineral's balance and rewrites it when a "payment" event carries that mineral's key.
 */
#include "mainscene/mines/MineralItem.h"

#include "core/Core.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace ember {

void MineralItem::SetUp(int index) {
  // Set first, because Key builds the name from it: 2 gives "mineral_2".
  myNum = index;
  sp->SetSprite(Key());
  UpdateUI();
}

void MineralItem::UpdateUI() { lb_Number->SetText(ToStringMoney(player().dic_Mineral.at(Key()))); }

void MineralItem::OnSwitchOn() { Listen("payment", &MineralItem::OnPayment); }

void MineralItem::OnSwitchOff() { Unlisten("payment", &MineralItem::OnPayment); }

void MineralItem::OnPayment(Object*, const std::string& key) {
  if (key == Key()) UpdateUI();
}

std::string MineralItem::Key() const { return "mineral_" + std::to_string(myNum); }

}  // namespace ember
