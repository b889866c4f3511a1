/*
 * Builds the rows of the growth panels. Enchant, amplification and carve rows start from the
 * shared priced row and then adjust it. The lab gets a page of its own in the scroll list instead
 * of going through AddRows.
 */
#include "menus/UI_P_01_Contents.h"
#include "menus/growth/AmpItem.h"
#include "menus/growth/CarveItem.h"
#include "menus/growth/EnchantItem.h"
#include "menus/growth/GrowthPanels.h"
#include "scenes/main/forge/Forge.h"
#include "scenes/main/menu/Builders.h"

namespace ember {

using namespace look;

namespace {

constexpr float kSwordLength = 84;

void BuildEnchantRow(Area row) {
  EnchantItem& item = row.Add<EnchantItem>();
  row.Cover();
  Button& buy = PricedRow(row, item).buy.button;
  // This button works by press and release, both of which reach OnPressing, so the click action is
  // emptied; with both in place one tap could reach the item twice.
  buy.onClick = {};
  buy.onPress = [&item](bool isDown) { item.OnPressing(isDown); };
  item.plusIcon = row.Image("plus", {48, 4, 28, 28}, "icon_plus").object();
}

void BuildAmplificationRow(Area row) {
  constexpr float kRefundWidth = 88;
  AmpItem& item = row.Add<AmpItem>();
  const RowParts parts = PricedRow(row, item);
  LeanSword(parts.icon, kSwordLength);
  for (Label* label : {&parts.title, &parts.value}) {
    // Taking 88 off the width and moving the centre left by 44 keeps the left edge still, so the
    // room is freed at the right, for the refund button.
    label->style.box.x -= kRefundWidth;
    label->object().localPosition.x -= kRefundWidth / 2;
  }
  const Action refund = Do(item, &AmpItem::GetBackTheMineral);
  item.lb_Retun = TextButton(row, "refund", {414, 6, kRefundWidth, 66}, kPlainButton, {}, refund).caption;
}

void BuildCarveRow(Area row) {
  const RowParts parts = PricedRow(row, row.Add<CarveItem>());
  LeanSword(parts.icon, kSwordLength);
  MakeRoomForTwoLines(parts);
}

void AddLabPanel(const MenuScene& menu) {
  const auto& [scroll, list] = menu.norScroll;
  // The page starts hidden; the switcher gets it together with the scroll it lies in.
  const Area page = list.Child("lab", list.Centred(3, kRowSize.x, 0)).Hide();
  menu.switcher.Register(SetLap(BuildLabRows(page)), scroll, page.object);
}

}  // namespace

void BuildGrowthPanels(MenuScene& menu) {
  menu.AddRows(SetEnchant(), kRowSize, BuildEnchantRow);
  menu.AddRows(SetProduction(), kRowSize, BuildProductionRow);
  menu.AddRows(SetAmplification(), kRowSize, BuildAmplificationRow);
  AddLabPanel(menu);
  menu.AddRows(SetCarve(), kTallRowSize, BuildCarveRow);
}

}  // namespace ember
