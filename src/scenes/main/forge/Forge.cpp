#include "scenes/main/forge/Forge.h"

#include "economy/ProductionManager.h"
#include "economy/auto/ActiveSkillItem.h"
#include "economy/auto/ActiveSkillUI.h"
#include "mainscene/GManager.h"
#include "scenes/main/forge/Piece.h"

namespace ember {

using namespace look;

namespace {

void BuildForgeButton(const Area& board, ProductionManager& shop) {
  const Area button =
      BareButton(board, "forge", {250, 1078, 220, 94}, kMainButton, Do(shop, &ProductionManager::Production)).area;
  button.Image("anvil", {14, 4, 66, 66}, "icon_anvil");
  shop.tx_Production = button.Text("stock", {82, 8, 126, 58}, kCaption.Sized(25));
  shop.tx_Production->style.lineHeight = 1.14f;
  shop.proBtnImg = Bar(button, "countdown", {14, 69, 192, 14}, kCream).fill;
}

void BuildAutoWidget(Area cell) {
  ActiveSkillItem& item = cell.Hide().Add<ActiveSkillItem>();
  const Area button = BareButton(cell, "toggle", cell.Whole(), kPlainButton, Do(item, &ActiveSkillItem::OnOff)).area;
  const Rect icon = button.Centred(5, 52, 52);
  item.spr_Back = button.Image("icon", icon);
  // The icon's own shadow, which drains away as the cool-down runs out.
  item.spr_Front = button.Image("left", icon, {}, kInk.WithAlpha(0.65f));
  item.spr_Front->fill = Sprite::Fill::Upward;
  item.slider = cell.Add<ProgressBar>(*item.spr_Front);

  const Area veil = button.Plate("off", button.Inset(3), "round", kInk.WithAlpha(0.5f));
  veil.Image("lock", veil.Centred(10, 36, 36), "icon_lock");
  item.lockIcon = veil.Hide().object;
  item.lb_OnOff = button.Text("state", {4, 50, 72, 24}, kCaption.Sized(20));
}

}  // namespace

void BuildForge(MainScene& scene) {
  const Area& board = scene.board;
  ProductionManager& shop = scene.Manager<ProductionManager>();
  board.Image("floor", {0, 596, 720, 586}, "board_floor");
  BuildForgeButton(board, shop);
  shop.tx_WorkingLot = board.Text("count", {540, 1088, 160, 70}, kHeading.Outlined());

  const Area autos = board.Child("autos", {21, 1088, 180, 80});
  ActiveSkillUI& list = autos.Add<ActiveSkillUI>();
  list.grid = CellGrid(autos, "grid", {80, 80}, BuildAutoWidget, 2, 10);
  scene.Manager<GManager>().acSkillUI = list;

  // Pieces land from y 640 down to a line between the marks; both stand low, or the swords would crowd at the top.
  shop.topTr = board.Point("topMark", {64, 980});
  shop.btmTr = board.Point("bottomMark", {656, 1020});
  // In front of the buttons, so that a piece left over one can be picked up again.
  shop.productionParent = board.Child("pieces", board.Whole()).object;
  AddPieceTemplates();
}

}  // namespace ember
