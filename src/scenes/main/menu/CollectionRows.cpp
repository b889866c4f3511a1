/*
 * Builds the rows of the army, rune and two relic panels and hands them to the menu through
 * AddRows. Army and rune rows share BuildMergeRow, which fills the fields of their common
 * MergeItem before each adds its own part. The relic panels share one template and differ just in
 * the component it adds.
 */
#include "menus/darkworld/ArmyItem.h"
#include "menus/darkworld/DarkWorldPanels.h"
#include "menus/relic/RelicItem.h"
#include "menus/relic/RelicPanels.h"
#include "menus/relic/RuneItem.h"
#include "scenes/main/menu/Builders.h"
#include "ui/notices/GachaInfo.h"

namespace ember {

using namespace look;

namespace {

/// Room for four lines of stats.
constexpr Vec2 kMergeRowSize{700, 104};

// Row has to derive from RelicItem, since the fields are filled through that base; the component
// added is still the Row itself.
template <class Row>
void BuildRelicRow(Area row) {
  RelicItem& item = row.Add<Row>();
  row.Back("panel_row");
  // Light, so that a relic not yet found shows as a silhouette.
  const Area stand = row.Plate("stand", {9, 8, 70, 70}, "round", kPlumLight);
  item.icon = stand.Image("icon", stand.Inset(5));
  item.lb_Title = row.Text("title", {92, 4, 476, 30}, kHeading.Left());
  item.lb_Content = row.Text("value", {92, 33, 476, 46}, kValue.Sized(19).Left());
  item.lb_Content->style.lineHeight = 1.12f;
  const Area pill = row.Plate("level", {580, 22, 106, 42}, "panel_pill");
  item.lb_Number = pill.Text("text", pill.Inset(4), kHeading.In(kEmber));
}

/// The grade at the left, its stats beside it, and the button at the right.
void BuildMergeRow(const Area& row, MergeItem& item, GachaInfo& newCard) {
  item.gaInfo = newCard;
  row.Back("panel_row");
  item.lb_Title = row.Text("grade", {10, 25, 72, 54}, kTitle.Sized(38).In(kWhite));
  item.lb_Content = row.Text("value", {90, 9, 180, 84}, kValue.Sized(18).Left());
  item.lb_Content->style.lineHeight = 1.12f;
  const ButtonParts merge =
      TextButton(row, "buy", {556, 14, 134, 78}, kBuyButton, {}, Do(item, &MergeItem::ClickUpgrade));
  merge.caption->style.fontSize = 23;
  merge.caption->style.lineHeight = 1.1f;
  item.btn = merge.button;
  item.lb_Number = merge.caption;
}

void BuildArmyRow(const Area& row, GachaInfo& newCard) {
  ArmyItem& item = row.Add<ArmyItem>();
  BuildMergeRow(row, item, newCard);
  constexpr int kMostSoldiers = 4;
  // Four cells of 66 take 264 of the 276, and the box ends at 550, just short of the button at
  // 556.
  item.grid = CellGrid(
      row.Child("soldiers", {274, 19, 276, 66}), "cells", {66, 66},
      [](Area cell) { IconWell(cell, cell.Whole()).size = Vec2(60); }, kMostSoldiers, 3);
}

void BuildRuneRow(const Area& row, GachaInfo& newCard) {
  RuneItem& item = row.Add<RuneItem>();
  BuildMergeRow(row, item, newCard);
  item.icon = IconWell(row, {86, 12, 80, 80});
  // The shared label starts at 90, but here the icon sits from 86 to 166; moved by 90, the label
  // starts at 180. This has to follow BuildMergeRow, which makes the label.
  item.lb_Content->object().localPosition.x += 90;
}

}  // namespace

void BuildCollectionPanels(MenuScene& menu) {
  // The lambdas copy this pointer, so they stay usable after this function returns, for as long as
  // the scene lives.
  GachaInfo* newCard = &menu.scene.newCard;
  menu.AddRows(SetArmy(), kMergeRowSize, [newCard](Area row) { BuildArmyRow(row, *newCard); });
  menu.AddRows(SetRune(), kMergeRowSize, [newCard](Area row) { BuildRuneRow(row, *newCard); });
  menu.AddRows(SetRelicNormal(), kTallRowSize, BuildRelicRow<RelicNorItem>);
  menu.AddRows(SetZerakRelic(), kTallRowSize, BuildRelicRow<RelicRareItem>);
}

}  // namespace ember
