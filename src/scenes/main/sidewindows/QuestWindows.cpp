/*
 * Builds the quest window, with two tabs over a scrolling list, and the attendance window, with
 * its grid of days. Row and cell builders add the item components and fill in their handles; the
 * window's own component gets the grids and titles. Quests go to the side windows' layer and
 * attendance to the pages' layer, each with the call that prepares it.
 */
#include "scenes/main/MainScene.h"
#include "scenes/main/sidewindows/SideWindows.h"
#include "screens/quests/AchivementItem.h"
#include "screens/quests/AchivementUI.h"
#include "screens/quests/AttUI.h"
#include "ui/layers/UI_P_03.h"
#include "ui/layers/UI_P_03_02.h"
#include "ui/motion/Flourish.h"

namespace ember {

using namespace look;

namespace {

/// A daily quest has the picture of its own name; a lifetime one borrows the nearest.
std::string QuestIcon(const std::string& type) {
  static constexpr std::pair<std::string_view, const char*> kBorrowed[] = {
      {"stage", "icon_star"},      {"newsw", "icon_sword"}, {"rullet", "free_char"}, {"relic", "icon_relic"},
      {"rarerelic", "icon_chest"}, {"hero", "hero_0"},      {"angel", "wing"},
  };
  // Matches whole names, so "stage" borrows a star while "d_stage" falls through and keeps its own
  // picture.
  for (const auto& [quest, icon] : kBorrowed) {
    if (quest == type) return icon;
  }
  // The prefix is added just where it is missing: "d_boss" stays as it is, and "boss" becomes
  // "d_boss".
  return type.starts_with("d_") ? type : "d_" + type;
}

void BuildQuestRow(Area row) {
  AchivementItem& item = row.Add<AchivementItem>();
  row.Back("panel_row");
  // Starts without a picture, as the row is built before its quest is known; showKind sets it
  // later.
  Sprite& icon = IconWell(row, {10, 12, 72, 72});
  // Holds the icon by reference, which works because the icon and the item belong to the same row.
  item.showKind = [&icon](const std::string& type) { icon.SetSprite(QuestIcon(type)); };
  item.lb_Title = row.Text("title", {94, 10, 356, 36}, kHeading.Left());
  item.progress = Bar(row, "progress", {94, 52, 350, 30}, kGreen);
  // Lies on the progress bar, 8 in from either end, and so has to keep to the bar's height and
  // top.
  item.lb_Vals = row.Text("count", {102, 52, 334, 30}, kCaption.Sized(19));
  const ButtonParts claim = PriceButton(row, "claim", {460, 11, 146, 74}, Do(item, &AchivementItem::ClickGetBtn));
  claim.icon->SetSprite("jem");
  item.btn = claim.button;
  item.lb_Btn = claim.caption;
  item.lb_RewardVal = claim.price;
}

void BuildQuests(const Area& screen, UI_P_03& layer) {
  const auto [window, title] = Window(screen, "quests", {664, 724});
  AchivementUI& quests = window.Add<AchivementUI>();
  quests.lb_Title = title;
  quests.menuGrid = CellGrid(
      window, "tabs", {305, 62}, [](Area tab) { TabFace(tab, tab.Add<AchiveMItem>()); }, 2, 6, kWindowTop);
  // Rows come every 104, so five are whole in the 570 and the sixth shows 50 of its 96, a sign
  // that the list scrolls.
  const ListParts list = ScrollList(window, "list", {kWindowMargin, 130, 616, 570});
  quests.scroll = list.scroll;
  quests.scrollGrid = CellGrid(list.content, "rows", {616, 96}, BuildQuestRow, 1, 8);
  WindowCross(window, Do(layer, &UI_P_03::CloseAc));
  layer.acUI = {window.object, Do(quests, &AchivementUI::SetMenu)};
}

void BuildDay(Area cell) {
  AttItem& day = cell.Add<AttItem>();
  // Reaches 3 beyond the cell on every side and is added before the face, so that what shows of it
  // is a pulsing rim.
  const Area next = cell.Plate("next", cell.Inset(-3), "round", kEmber);
  next.Add<Pulse>(0.02f, 1.2f);
  day.nextObj = next.object;
  cell.Image("face", cell.Whole(), "panel_row");
  day.lb_Day = cell.Text("day", {4, 6, cell.size.x - 8, 26}, kNote);
  day.icon = cell.Image("icon", cell.Centred(34, 72, 72));
  day.lb_Number = cell.Text("amount", {4, 106, cell.size.x - 8, 30}, kHeading);
  // Added last, so that it dims the day's icon and amount beneath the check mark.
  const Area claimed = cell.Plate("claimed", cell.Whole(), "round", kInk.WithAlpha(0.65f));
  claimed.Image("check", claimed.Centred(38, 68, 68), "icon_check");
  day.checkObj = claimed.object;
}

void BuildAttendance(const Area& screen, UI_P_03_02& layer) {
  const auto [window, title] = Window(screen, "attendance", {668, 730});
  AttUI& attendance = window.Add<AttUI>();
  attendance.lb_Title = title;
  attendance.lb_SubTitle2 = window.Text("hint", {30, 56, 608, 36}, kHeading);
  attendance.lb_SubTitle = window.Text("rounds", {30, 94, 608, 30}, kValue);
  // Five cells of 114 and four gaps of 10 make 610. From 142, three rows end at 142 + 3 * 146 + 2
  // * 10 = 600, above the claim button at 622, so 15 days fit and a fourth row would run into the
  // button.
  attendance.grid = CellGrid(window, "days", {114, 146}, BuildDay, 5, 10, 142);
  const ButtonParts claim =
      TextButton(window, "claim", window.Centred(622, 300, 78), kMainButton, {}, Do(attendance, &AttUI::ClickAtt));
  attendance.btn = claim.button;
  attendance.lb_Btn = claim.caption;
  WindowCross(window, Do(layer, &UI_P_03_02::CloseAtt));
  layer.attUI = {window.object, Do(attendance, &AttUI::SetUp)};
}

}  // namespace

void BuildQuestWindows(MainScene& scene) {
  BuildQuests(scene.windows.screen, scene.windows.layer);
  BuildAttendance(scene.pages.screen, scene.pages.layer);
}

}  // namespace ember
