/*
 * Builds the window of mines: a grid of minerals above a list of mine rows. The two cell builders
 * create a component for a cell and hand it the widgets it is to fill. BuildMines then gives the
 * window and its SetUp to the windows layer, and the mine rows to GManager, for which the row grid
 * has to exist first.
 */
#include "core/save/NewGame.h"
#include "mainscene/GManager.h"
#include "mainscene/mines/MineItem.h"
#include "mainscene/mines/MineUI.h"
#include "mainscene/mines/MineralItem.h"
#include "mainscene/mines/MineralUI.h"
#include "mainscene/mines/Mines.h"
#include "scenes/main/MainScene.h"
#include "scenes/main/hud/Hud.h"
#include "ui/layers/UI_P_03.h"

namespace ember {

using namespace look;

namespace {

void BuildMineralCell(Area cell) {
  MineralItem& item = cell.Add<MineralItem>();
  cell.Back("panel_pill");
  item.sp = cell.Image("icon", {4, 0, 36, 36});
  // The width leaves 12 at the right edge: a cell 154 wide gives 154 - 54 = 100, so the amount
  // runs from 42 to 142.
  item.lb_Number = cell.Text("amount", {42, 3, cell.size.x - 54, 28}, kBody.Sized(20).Right());
}

void BuildMineRow(Area row) {
  MineItem& item = row.Add<MineItem>();
  row.Back("panel_row");
  item.icon = IconWell(row, {9, 9, 88, 88});
  item.lb_Title = row.Text("title", {108, 8, 190, 32}, kHeading.Left());
  item.lb_ContentSub = row.Text("haul", {298, 11, 170, 28}, kValue.Sized(20).Right());
  item.lb_Content = row.Text("place", {108, 40, 360, 28}, kNote.Sized(20).Left());
  item.slider = Bar(row, "progress", {106, 71, 364, 24}, kEmber);
  const ButtonParts dig = TextButton(row, "dig", {482, 18, 140, 72}, kBuyButton, {}, Do(item, &MineItem::ClickEtrance));
  item.coll = dig.button;
  item.lb_Btn = dig.caption;

  // This plate takes in the whole row and closedObj holds it, so one switch turns the closed look
  // on or off.
  const Area closed = row.Plate("closed", row.Whole(), "panel_well");
  closed.Cover();
  item.closedIcon = closed.Image("mine", {18, 18, 70, 70}, {}, kPlumLight);
  closed.Image("lock", {58, 52, 42, 42}, "icon_lock");
  item.lb_Close = closed.Text("reason", {108, 10, 500, 86}, kNote.Sized(22).Left().Wrapped());
  item.closedObj = closed.object;
}

}  // namespace

void BuildMines(MainScene& scene) {
  const auto [window, title] = Window(scene.windows.screen, "mines", {680, 1084});
  MineUI& ui = window.Add<MineUI>();
  ui.lb_Maintitle = title;
  ui.lb_BoardContent = window.Text("about", {32, kWindowTop, 410, 80}, kBody.Sized(21).Left());
  const ButtonParts autoMine =
      TextButton(window, "auto", {456, kWindowTop + 4, 200, 72}, kMainButton, {}, Do(ui, &MineUI::ClickAuto));
  ui.lb_BoardBtn = autoMine.caption;

  Grid& minerals = CellGrid(window, "minerals", {154, 36}, BuildMineralCell, 4, 5, 144);
  minerals.object().Add<MineralUI>().tr = minerals;
  ui.grid = CellGrid(window, "rows", {632, 106}, BuildMineRow, 1, 6, 274);
  WindowCross(window, Do(scene.windows.layer, &UI_P_03::CloseMine));
  scene.windows.layer.mine = {window.object, Do(ui, &MineUI::SetUp)};

  GManager& game = scene.Manager<GManager>();
  game.mines = scene.Manager<Mines>();
  game.mineUI = ui;
  // Entry i is the component of cell i, so the list and the grid share one index. The grid needs
  // at least kMineCount cells by now, and a second call would append the rows again.
  for (int i = 0; i < kMineCount; ++i) game.mineList.emplace_back(ui.grid->Cell(i).Get<MineItem>());
}

}  // namespace ember
