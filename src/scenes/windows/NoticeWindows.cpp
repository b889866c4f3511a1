/*
 * Builds the windows that show what the player has won, the hero reward table, the card of a
 * single draw and the templates of floating text. Each builder adds the component that runs the
 * notice, makes the visible parts and stores them in the component's fields; texts and pictures
 * that depend on the prize stay empty until the component fills them. The layers receive the
 * finished notices, so their components must be on the screen before these builders run.
 */
#include "core/JsonManager.h"
#include "engine/data/Resources.h"
#include "scenes/theme/Layers.h"
#include "scenes/theme/Theme.h"
#include "scenes/windows/SharedWindows.h"
#include "ui/layers/UI_P_03.h"
#include "ui/layers/UI_P_04.h"
#include "ui/motion/Flourish.h"
#include "ui/notices/GachaInfo.h"
#include "ui/notices/NewObjUI.h"
#include "ui/notices/RewardUI.h"
#include "ui/notices/RewardViewUI.h"
#include "ui/pool/Floaters.h"

namespace ember {

using namespace look;

namespace {

// Serves as the `build` function of the reward grid, so it works only from the cell it is given.
// Glow, icon and amount are stacked in that order, which keeps the number readable in front.
void BuildRewardCell(Area cell) {
  RewardItem& item = cell.Add<RewardItem>();
  cell.Back("panel_well");
  cell.Image("glow", cell.Centred(0, 112, 112), "glow", kEmber.WithAlpha(0.35f));
  item.spr = cell.Image("icon", cell.Centred(14, 80, 80));
  item.lb_Number = cell.Text("amount", {4, 100, cell.size.x - 8, 36}, kHeading);
}

// The halo's centre is that of a full first row: half of 660 across, and 92 + 146 / 2 = 165 down.
// Five cells take 5 * 116 + 4 * 6 = 604 pixels of the width.
RewardUI& BuildRewardGrid(const Area& screen, UI_P_04& layer) {
  const Area window = Window(screen, "reward", {660, 400}, UiText("rewardtitle")).area;
  RewardUI& reward = window.Add<RewardUI>();
  Halo(window, {330, 165}, 300);
  reward.grid = CellGrid(window, "cells", {116, 146}, BuildRewardCell, 5, 6, 92);
  reward.grid->centresShortRow = true;
  TextButton(window, "ok", window.Centred(292, 260, 74), kMainButton, CommonText("ok"),
             Do(layer, &UI_P_04::CloseReward));
  return reward;
}

// Two pictures share the prize's box, as swords and other items need different sizes: the icon is
// inset to 150 pixels, while the sword takes all 240 and is turned. Both pulse with their parent.
// The OK action holds references to the notice and the layer, closing the notice first and then
// telling the layer.
NewObjUI& BuildNewItemNotice(const Area& screen, UI_P_04& layer) {
  const auto [window, title] = Window(screen, "newObj", {560, 620});
  NewObjUI& notice = window.Add<NewObjUI>();
  const Vec2 centre(280, 200);
  Halo(window, centre, 330);
  const Area prize = window.Child("prize", Rect::Around(centre, {240, 240}));
  prize.Add<Pulse>(0.03f, 2.f);
  notice.spr_Icon = prize.Image("icon", prize.Inset(45));
  notice.spr_SwordIcon = prize.Image("sword", prize.Whole());
  notice.spr_SwordIcon->object().localRotation = 35;
  notice.lb_Title = title;
  notice.lb_Name = window.Text("name", {30, 344, 500, 46}, kTitle.In(kEmber));
  notice.lb_Content = window.Text("content", {36, 394, 488, 108}, kBody.Sized(24).Wrapped());
  TextButton(window, "ok", window.Centred(514, 260, 74), kMainButton, CommonText("ok"), [&notice, &layer] {
    notice.CloseMe();
    layer.CloseNewObj();
  });
  return notice;
}

void BuildHeroRewardRow(Area row) {
  RewardViewItem& item = row.Add<RewardViewItem>();
  row.Back("panel_row");
  item.lb_Str = row.Text("step", {14, 8, 130, 44}, kBody.Left());
  item.spr = row.Image("icon", {148, 9, 42, 42});
  item.lb_RewardNumber = row.Text("amount", {192, 8, 86, 44}, kValue.Right());
}

}  // namespace

void BuildNotices(const Area& screen, UI_P_04& layer) {
  layer.newObjUi = BuildNewItemNotice(screen, layer);
  layer.rewardUi = BuildRewardGrid(screen, layer);
}

// Two columns of 292 with a gap of 6 take 590 of the 640 pixels. Rows start at 60 and repeat every
// 66, so ten of them end at 714, inside the height of 744.
void BuildHeroRewardTable(const Area& screen, UI_P_03& layer) {
  const auto [window, title] = Window(screen, "rewardView", {640, 744});
  RewardViewUI& table = window.Add<RewardViewUI>();
  table.lb_Title = title;
  table.grid = CellGrid(window, "rows", {292, 60}, BuildHeroRewardRow, 2, 6, kWindowTop + 4);
  WindowCross(window, Do(layer, &UI_P_03::CloseAll));
  layer.rewardView = table;
}

// GachaInfo sits on the screen and not on the card, so hiding the card does not switch off the
// component that holds it. The halo is wider than the card and is added before the frame, so it
// shines out from behind.
GachaInfo& BuildNewCard(const Area& screen) {
  GachaInfo& info = screen.Add<GachaInfo>();
  const Area holder = screen.Child("card", screen.Centred(250, 230, 310));
  holder.Hide().Add<PopIn>();
  Halo(holder, holder.size / 2.f, 560);
  info.myOjb = holder.object;
  info.sprRen = holder.Image("frame", holder.Whole(), "panel_card");
  holder.Image("well", {14, 14, 202, 220}, "panel_well");
  info.spr = holder.Image("picture", {20, 24, 190, 200});
  info.txt_Grade = holder.Text("grade", {14, 238, 202, 58}, kTitle.Sized(44));
  const Area badge = holder.Plate("new", {170, -34, 92, 92}, "badge_new");
  badge.Text("text", badge.Inset(10), kCaption, UiText("new"));
  return info;
}

// In both templates the picture or text is a child, which leaves the position of the object itself
// free for whoever places it.
void AddFloaterTemplates() {
  resources().AddTemplate("eff/infolabel", [](Object& object) {
    object.order = order::kFloating;
    // It starts on the button or piece that it tells of, and must not lie across that one's own text.
    Object& text = object.AddChild("text");
    text.localPosition.y = -54;
    object.Add<InfoUI>().lb = SetType(text.Add<Label>(), kCaption.Sized(26).In(kEmber));
  });
  resources().AddTemplate("eff/sprIinfo", [](Object& object) {
    object.order = order::kFloating;
    object.Add<InfoSpr>().spr = object.AddChild("icon").Add<Sprite>("", Vec2(34, 34));
  });
}

}  // namespace ember
