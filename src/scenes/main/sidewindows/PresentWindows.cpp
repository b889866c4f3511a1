/*
 * Builds the two windows that hand out presents: a scrolling list of rows to claim, and a letter
 * with a single gift. Each has a component that gets the labels, pictures and buttons, and each is
 * given to its layer with the SetUp that fills it. The list belongs to the side windows, the
 * letter to the notices, so each one is closed through its own layer.
 */
#include "scenes/main/MainScene.h"
#include "scenes/main/sidewindows/SideWindows.h"
#include "screens/presents/DailyPresentUI.h"
#include "screens/presents/PresentUI.h"
#include "ui/layers/UI_P_03.h"
#include "ui/layers/UI_P_04.h"

namespace ember {

using namespace look;

namespace {

void BuildPresentRow(Area row) {
  PresentItem& item = row.Add<PresentItem>();
  row.Back("panel_row");
  IconWell(row, {10, 12, 76, 76}, "icon_gifts");
  // Title and amount start at 98 and end at 428 and 418, short of the claim button at 434.
  item.lb_Title = row.Text("title", {98, 12, 330, 38}, kHeading.Left());
  row.Image("gem", {98, 52, 34, 34}, "jem");
  item.lb_Reward = row.Text("amount", {138, 52, 280, 34}, kValue.Sized(25).Left());
  const ButtonParts claim =
      TextButton(row, "claim", {434, 16, 148, 68}, kBuyButton, {}, Do(item, &PresentItem::GetReward));
  // The item gets button and caption apart, so it can change the one without the other.
  item.btn = claim.button;
  item.lb_btn = claim.caption;
}

void BuildPresents(const Area& screen, UI_P_03& layer) {
  const auto [window, title] = Window(screen, "presents", {640, 516});
  PresentUI& presents = window.Add<PresentUI>();
  // Four rows of 100 with three gaps of 8 take 424 of the 428, so scrolling starts to matter with
  // the fifth.
  const ListParts list = ScrollList(window, "list", {kWindowMargin, kWindowTop + 6, 592, 428});
  presents.lb_Title = title;
  presents.scoll = list.scroll;
  presents.grid = CellGrid(list.content, "rows", {592, 100}, BuildPresentRow, 1, 8);
  WindowCross(window, Do(layer, &UI_P_03::ClosePresent));
  layer.present = {window.object, Do(presents, &PresentUI::SetUp)};
}

void BuildMail(const Area& screen, UI_P_04& layer) {
  const auto [window, title] = Window(screen, "dailyPresent", {560, 560});
  DailyPresentUI& mail = window.Add<DailyPresentUI>();
  mail.lb_Title = title;
  const Area letter = window.Plate("letter", {36, 62, 488, 124}, "panel_speech");
  // The inset of 18 leaves 452 by 88 for the caption, which wraps; a longer text needs a higher
  // letter.
  mail.lb_Cation = letter.Text("caption", letter.Inset(18), kBody.Sized(25).In(kInk).Wrapped());
  // Centred on the icon: it is 120 high from 238, so its middle is at 298, and 280 is half of the
  // window's width.
  Halo(window, {280, 298}, 230);
  mail.iconSpr = window.Image("icon", window.Centred(238, 120, 120));
  mail.lb_Number = window.Text("amount", window.Centred(376, 400, 50), kTitle.Sized(38));
  // The caption starts blank and is the one part of the button that mail keeps; the click is bound
  // here.
  mail.lb_Btn =
      TextButton(window, "claim", window.Centred(452, 260, 76), kMainButton, {}, Do(mail, &DailyPresentUI::ClickGetBtn))
          .caption;
  WindowCross(window, Do(layer, &UI_P_04::CloseDailyObj));
  layer.daPresentUI = {window.object, Do(mail, &DailyPresentUI::SetUp)};
}

}  // namespace

void BuildPresentWindows(MainScene& scene) {
  BuildPresents(scene.windows.screen, scene.windows.layer);
  BuildMail(scene.notices.screen, scene.notices.layer);
}

}  // namespace ember
