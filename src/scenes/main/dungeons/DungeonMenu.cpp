/*
 * Builds the dungeon menu's panels for ambush, prison, heroes, angels and dragons.
 * BuildDungeonPanels gives the menu each panel's contents together with a builder for its rows, or
 * a finished page for the prison. A builder adds the item's component first, then creates the
 * widgets and stores them in the component's fields, and the buttons call back into that
 * component. The hero and angel panels also get a board, kept in the menu's boardUI.
 */
#include "menus/boards/BoardUI.h"
#include "menus/dungeon/AmbushItem.h"
#include "menus/dungeon/DungeonPanels.h"
#include "menus/dungeon/HeroItem.h"
#include "menus/dungeon/PrisonUI.h"
#include "menus/dungeon/RewardRows.h"
#include "menus/dungeon/TriesBoard.h"
#include "scenes/main/dungeons/Dungeons.h"

namespace ember {

using namespace look;

namespace {

/// The list under the board, less its margins.
constexpr float kPageHeight = 294;

/// A currency's icon, and beside it the label for its amount.
Label& Amount(const Area& in, std::string currency, Rect box, const Type& type = kValue) {
  // The currency names both the child and its icon. The label sits directly under this child, so a
  // caller can reach icon and label together through the label's parent, as BuildAmbushRow does.
  const Area area = in.Child(currency, box);
  area.Image("icon", {0, 0, box.h, box.h}, currency);
  return area.Text("amount", {box.h + 4, 0, box.w - box.h - 4, box.h}, type.Left());
}

/// The foe itself, standing in a lit well.
Rig& FoeWell(const Area& in, Rect box, const std::string& rig, float scale) {
  const Area well = in.Plate("well", box, "panel_well");
  well.Image("glow", well.Whole(), "glow", kPlumLight);
  // The foe's feet are at 88% of the well's height, which leaves some floor below: in a well 72
  // high they stand at about 63.
  Rig& foe = well.Figure("foe", {box.w / 2, box.h * 0.88f}, rig);
  foe.object().SetScale(scale);
  return foe;
}

void BuildAmbushRow(Area row) {
  AmbushItem& item = row.Add<AmbushItem>();
  row.Back("panel_row");
  item.machine = FoeWell(row, {8, 7, 82, 72}, "mon_machine", 0.33f);
  item.lb_Title = row.Text("title", {98, 7, 360, 34}, kHeading.Left());
  item.lb_Pstone = Amount(row, "pstone", {96, 43, 130, 32});
  item.lb_Soul = Amount(row, "soul", {232, 43, 190, 32});
  const ButtonParts enter =
      TextButton(row, "enter", {506, 10, 184, 66}, kBuyButton, {}, Do(item, &AmbushItem::ClickUpgrade));
  item.lb_Btn = enter.caption;
  // For the foe and the two amounts the parent is listed, so that the well with its glow and the
  // currency icons go with them.
  item.details = {item.machine->object().Parent(), &item.lb_Title->object(), item.lb_Pstone->object().Parent(),
                  item.lb_Soul->object().Parent(), &enter.button.object()};

  // Created after the rest of the row, so that the shade lies over it.
  const Area lock = row.Plate("lock", row.Inset(2), "round", kInk.WithAlpha(0.55f));
  lock.Cover();
  // Alone on the row, the lock stands in its middle.
  lock.Image("icon", lock.Centred(4, 40, 40), "icon_lock");
  // The text starts at 46, just under the icon, which ends at 4 + 40 = 44.
  item.lb_lock = lock.Text("text", lock.Centred(46, 600, 32), kNote);
  item.lockObj = lock.object;
}

void BuildPrisonGate(const Area& page) {
  PrisonUI& gate = page.Add<PrisonUI>();
  page.Back("panel_row");
  constexpr Rect kCell{14, 14, 176, 176};
  // The well is set inside the cell, and the bars are drawn afterwards over the whole cell, so
  // that the inmate stands behind them.
  gate.inmate = FoeWell(page, {kCell.x + 12, kCell.y + 24, kCell.w - 24, kCell.h - 26}, "prison", 1.05f);
  page.Image("bars", kCell, "prison_bars");
  gate.lb_Title = page.Text("title", {210, 20, 300, 56}, kTitle.Sized(40).Left());
  gate.lb_Dstone = Amount(page, "dstone", {208, 86, 280, 44}, kValue.Sized(28));
  gate.lb_Jem = Amount(page, "jem", {208, 138, 280, 44}, kValue.Sized(28));

  const ButtonParts reset =
      PriceButton(page, "reset", {536, 16, 148, 72}, Do(gate, &PrisonUI::InitPrison), kPlainButton);
  reset.icon->SetSprite("jem");
  reset.price->SetText(PrisonUI::kResetPrice);
  gate.lb_Init = reset.caption;
  const ButtonParts below =
      TextButton(page, "below", {14, 204, 330, 76}, kBuyButton, {}, Do(gate, &PrisonUI::ClickMaePrison));
  // Gives the button a grey look for when it is disabled; the gate receives the button itself as
  // well as its caption.
  below.button.disabledSprite = kGreyButton;
  gate.maeBtn = below.button;
  gate.lb_MaeBtn = below.caption;
  const ButtonParts enter =
      TextButton(page, "enter", {356, 204, 330, 76}, kBuyButton, {}, Do(gate, &PrisonUI::ClickPrison));
  gate.lb_Btn = enter.caption;
}

void BuildHeroCard(Area card) {
  HeroItem& item = card.Add<HeroItem>();
  card.Back("panel_row");
  // The parts are stacked by fixed heights: portrait 6 to 102, name 102 to 152, rewards 156 to 212
  // and the fight button 216 to 286, within the page height of 294.
  item.icon = card.Image("portrait", card.Centred(6, 96, 96));
  item.lb_HeroName = card.Text("name", card.Centred(102, 124, 50), kBody.Sized(19).Wrapped());
  item.lb_HeroName->style.lineHeight = 1.1f;
  const Area spoils =
      BareButton(card, "rewards", card.Centred(156, 122, 56), kPlainButton, Do(item, &HeroItem::ClickRewardView)).area;
  item.rewardIcon = spoils.Image("stone", {6, 11, 28, 28});
  item.lb_RewardView = spoils.Text("caption", {33, 4, 84, 42}, kCaption.Sized(18).Outlined(2));
  const ButtonParts fight = PriceButton(card, "enter", card.Centred(216, 122, 70), Do(item, &HeroItem::ClickChallenge));
  fight.icon->SetSprite("jem");
  // The price shown is read from HeroItem's own constant, so the card has no second copy of the
  // number.
  fight.price->SetText(HeroItem::kPrice);
  item.lb_Challbtn = fight.caption;
}

void BuildAngelCell(Area cell) {
  AngelItem& item = cell.Add<AngelItem>();
  cell.Back("panel_row");
  item.figure = FoeWell(cell, {8, 7, 86, 72}, "angel", 0.56f);
  // It hovers, and so may stand lower than those who walk.
  item.figure->object().localPosition.y += 6;
  item.lb_Title = cell.Text("title", {102, 9, 120, 32}, kBody.Left());
  item.lb_Reward = Amount(cell, "wing", {100, 44, 120, 30});
}

void BuildDragonCell(Area cell) {
  DragonItem& item = cell.Add<DragonItem>();
  cell.Back("panel_row");
  item.portrait = IconWell(cell, {8, 7, 72, 72});
  item.lb_Title = cell.Text("title", {96, 7, 200, 34}, kHeading.Left());
  item.lb_Jem = Amount(cell, "jem", {94, 44, 104, 30}, kValue.Sized(20));
  item.lb_Soul = Amount(cell, "soul", {202, 44, 136, 30}, kValue.Sized(20));
  // The mark starts at 296, exactly where the title's box ends, so a long title does not run under
  // it.
  item.beatenMark = cell.Image("beaten", {296, 8, 40, 40}, "icon_check").object();
}

// Board is deduced from the method pointer, so passing &BoardVer_05::ClickBtn builds a
// BoardVer_05. A board type must offer lb_Title, lb_Content and lb_Btn.
template <class Board>
Board& BuildTriesBoard(const Area& area, const char* emblem, void (Board::*click)()) {
  Board& board = area.Add<Board>();
  const BoardFace face = DressBoard(area, emblem);
  board.lb_Title = face.title;
  board.lb_Content = face.text;
  board.lb_Btn = TextButton(area, "board_btn", kBoardButton, kMainButton, {}, Do(board, click)).caption;
  board.lb_Btn->style.fontSize = kCaption.size;
  return board;
}

}  // namespace

void BuildDungeonPanels(MenuScene& menu) {
  menu.AddRows(SetAmbush(), kTallRowSize, BuildAmbushRow);

  ContentsPanel prison = SetPrison();
  // The gate is looked up when the callback runs, because BuildPrisonGate adds it only after the
  // panel has been handed over. The result is used without a test, so the page must be in the
  // contents by then.
  prison.onFilled = [&contents = menu.contents.object] { contents.FindInChildren<PrisonUI>()->SetUp(); };
  BuildPrisonGate(menu.AddPage(std::move(prison), kPageHeight));

  menu.boardUI.ver_05 = BuildTriesBoard(menu.AddLayout("heroBoard"), "hero_0", &BoardVer_05::ClickBtn);
  // Hero cards are as high as the whole page and stand five to a row, while angels and dragons use
  // the tall row height with three and two to a row.
  menu.AddRows(SetHero(), {135, kPageHeight}, BuildHeroCard, 5);
  menu.boardUI.ver_06 = BuildTriesBoard(menu.AddLayout("angelBoard"), "angel_portrait", &BoardVer_06::ClickChallenge);
  menu.AddRows(SetAngel(), {229, kTallRowSize.y}, BuildAngelCell, 3);
  menu.AddRows(SetDragon(), {347, kTallRowSize.y}, BuildDragonCell, 2);
}

}  // namespace ember
