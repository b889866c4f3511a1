/*
 * Builds the five store panels, each a list whose rows share one layout: picture, title over
 * rewards, and a button. Small helpers place these parts from the middle of the row's main line,
 * so rows of different heights need no numbers of their own. A row builder adds the item
 * component, gives it the labels and buttons it will fill, and binds the clicks to it.
 * BuildStorePanels registers the panels through MenuScene::AddRows.
 */
#include "menus/store/FreeItem.h"
#include "menus/store/GrowthPackageItem.h"
#include "menus/store/JewlyItem.h"
#include "menus/store/MileItem.h"
#include "menus/store/PackageItem.h"
#include "menus/store/StorePanels.h"
#include "scenes/main/menu/MenuScene.h"
#include "scenes/main/rewards/Rewards.h"
#include "ui/motion/Flourish.h"
#include "ui/notices/GachaInfo.h"

namespace ember {

using namespace look;

namespace {

/// Five gifts fill the menu. A longer list has lower rows, so that one cut in half shows that it scrolls.
constexpr Vec2 kGiftRow{700, 95};
// With gaps of 6 and 3 at the top, five rows use 3 + 5 * 92 = 463 of a list 510 high; the sixth
// shows 47 of its 86.
constexpr Vec2 kGoodsRow{700, 86};
// The main line takes the upper 95. The goal strip starts at 92 and ends at 156, which leaves 7
// below it.
constexpr Vec2 kTrackRow{700, 163};

/// The middle of a row's main line: picture, title and rewards, button.
float Middle(const Area& row) { return std::min(row.size.y, kGiftRow.y) / 2; }
// Centred on the main line: in a row 95 high the middle is 47.5, so the button runs from 13.5 to
// 81.5.
Rect ButtonBox(const Area& row) { return {524, Middle(row) - 34, 166, 68}; }
// Starts at the middle, 2 below the end of the title, which runs from 36 above the middle to 2
// above it.
Rect RewardsBox(const Area& row) { return {104, Middle(row), 414, 34}; }

/// The row's plate with the good's picture in a lit well; answers the picture.
Sprite& Showcase(const Area& row) {
  row.Back("panel_row");
  // Twice the middle is the height of the main line, so 7 stays free above and below. In a track
  // row the well ends at 88, clear of the goal strip.
  const Area well = row.Plate("well", {8, 7, 84, 2 * Middle(row) - 14}, "panel_well");
  well.Image("glow", well.Whole(), "glow", kEmber.WithAlpha(0.45f));
  return well.Image("icon", well.Inset(5));
}

Label& Title(const Area& row) { return row.Text("title", {104, Middle(row) - 36, 414, 34}, kHeading.Left()); }

void BuildRewardCell(Area cell) {
  PackageRewardItem& item = cell.Add<PackageRewardItem>();
  item.spr = cell.Image("icon", {0, 0, 34, 34});
  // Takes what the icon leaves: 375 in a full reward line of 414, and 99 in a package's cell of
  // 138.
  item.lb_Numbers = cell.Text("amount", {39, 1, cell.size.x - 39, 32}, kBody.Left());
}

PackageRewardItem& RewardLine(const Area& row) {
  // The builder runs on the new child and adds the PackageRewardItem that is fetched here, so the
  // two must stay in step.
  return row.Child("reward", RewardsBox(row), BuildRewardCell).object.Get<PackageRewardItem>();
}

// Row must offer icon, lb_Title, lb_Btn and ClickUpgrade. Rows that lack one of these, or need
// another button, are built by hand below.
template <class Row>
Row& GoodsRow(const Area& row) {
  Row& item = row.Add<Row>();
  item.icon = Showcase(row);
  item.lb_Title = Title(row);
  item.lb_Btn = TextButton(row, "buy", ButtonBox(row), kBuyButton, {}, Do(item, &Row::ClickUpgrade)).caption;
  return item;
}

void BuildFreeRow(Area row) {
  FreeItem& item = GoodsRow<FreeItem>(row);
  item.reItem = RewardLine(row);
  // GoodsRow keeps just the caption, so the button is looked up afterwards. The search relies on
  // the row having a single button.
  item.coll = row.object.FindInChildren<Button>();
  item.adMark = row.Image("ad", {504, 2, 40, 40}, "icon_ad").object();
}

void BuildPackageRow(Area row) {
  PackageItem& item = GoodsRow<PackageItem>(row);
  // Three cells of 138 without a gap fill the 414 of the rewards box exactly.
  item.re_Grid = CellGrid(row.Child("rewards", RewardsBox(row)), "cells", {138, 34}, BuildRewardCell, 3, 0);
  item.btns = row.object.FindInChildren<Button>();
}

void BuildGemRow(Area row) {
  JewlyItem& item = GoodsRow<JewlyItem>(row);
  item.reItem = RewardLine(row);
  // Ends at 512, short of the button at 524, but lies over the right end of the title and rewards,
  // which reach to 518.
  const Area badge = row.Plate("sale", {440, Middle(row) - 36, 72, 72}, "badge_new");
  badge.Text("text", badge.Inset(6), kCaption.Sized(19), UiText("sale"));
  badge.Add<Pulse>(0.06f, 1.2f);
  item.bonusIcon = badge.object;
}

// Unlike GoodsRow it has a button with a price and calls ClickPurchase. The card is kept by the
// item, so it must outlive the row.
void BuildMileageRow(const Area& row, GachaInfo& card) {
  MileItem& item = row.Add<MileItem>();
  item.gaInfo = card;
  item.icon = Showcase(row);
  item.lb_Title = Title(row);
  const Area line = row.Child("reward", RewardsBox(row));
  item.rewardIcon = line.Image("icon", {0, 0, 34, 34});
  item.lb_SubTitle = line.Text("amount", {39, 1, line.size.x - 39, 32}, kBody.Left());
  const ButtonParts buy = PriceButton(row, "buy", ButtonBox(row), Do(item, &MileItem::ClickPurchase));
  buy.icon->SetSprite("mile");
  item.lb_Btn = buy.caption;
  item.lb_Price = buy.price;
}

/// The track as a whole above, and its next goal in a strip below.
void BuildTrackRow(Area row) {
  GrowthPackageItem& item = row.Add<GrowthPackageItem>();
  item.titleIcon = Showcase(row);
  item.lb_Title = row.Text("title", {104, 6, 414, 30}, kHeading.Sized(24).Left());
  item.lb_TitleCon = row.Text("hint", {104, 35, 414, 24}, kNote.Sized(18).Left());
  row.Text("total", {104, 60, 66, 28}, kNote.Left(), UiText("total"));
  const ButtonParts take =
      TextButton(row, "take", ButtonBox(row), kBuyButton, {}, Do(item, &GrowthPackageItem::ClickTake));
  item.btn_1 = take.button;
  item.lb_Titlebtn = take.caption;

  const Area goal = row.Plate("goal", {8, 92, 684, 64}, "panel_well");
  item.lb_TargetCon = goal.Text("target", {16, 8, 250, 48}, kBody.Left());
  const ButtonParts claim =
      TextButton(goal, "claim", {516, 4, 166, 57}, kMainButton, {}, Do(item, &GrowthPackageItem::ClickGetReward));
  item.btn_2 = claim.button;
  item.lb_ContentBtn = claim.caption;

  // i is a float because it scales the positions. There is room for two rewards: the second amount
  // in the strip ends at 311 + 112 + 76 = 499, and the claim button starts at 516.
  for (float i = 0; GrowthPackageItem::RewardView & view : item.rewards) {
    view.main_payIcon = row.Image("totalIcon", {172 + 130 * i, 60, 28, 28});
    view.lb_totalpay = row.Text("totalAmount", {204 + 130 * i, 60, 96, 28}, kBody.Sized(20).Left());
    view.payIcon = goal.Image("icon", {274 + 112 * i, 15, 34, 34});
    view.lb_pay = goal.Text("amount", {311 + 112 * i, 16, 76, 32}, kValue.Left());
    ++i;
  }
}

}  // namespace

void BuildStorePanels(MenuScene& menu) {
  // Five gifts take 3 + 5 * 95 + 4 * 6 = 502 of the 510 in the list.
  menu.AddRows(SetFree(), kGiftRow, BuildFreeRow);
  menu.AddRows(SetPackage(), kGoodsRow, BuildPackageRow);
  menu.AddRows(SetJems(), kRowSize, BuildGemRow);
  // AddRows keeps the lambda, so it must not hold menu, a local of BuildMenu. The capture binds to
  // newCard in the main scene instead, which lives on.
  menu.AddRows(SetMileage(), kRowSize, [&card = menu.scene.newCard](Area row) { BuildMileageRow(row, card); });
  menu.AddRows(SetGrowthPack(), kTrackRow, BuildTrackRow);
}

}  // namespace ember
