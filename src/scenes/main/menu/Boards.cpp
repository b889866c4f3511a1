/*
 * Builds the information boards of the menu. A builder adds the board's component to an area,
 * makes the labels, icons and buttons, and stores those that change in the component's fields.
 * BuildBoards runs the builders and files the results under boardUI. The buy board also watches
 * the menu's switcher, so its emblem follows the panel that is open.
 */
#include "mainscene/GManager.h"
#include "mainscene/mines/MineralItem.h"
#include "menus/UI_P_01_Contents.h"
#include "menus/boards/BoardUI.h"
#include "menus/boards/BoardVer_01.h"
#include "menus/boards/BoardVer_02.h"
#include "menus/boards/BoardVer_03.h"
#include "menus/boards/BoardVer_04.h"
#include "menus/boards/BoardVer_07.h"
#include "menus/boards/BoardVer_08.h"
#include "scenes/main/menu/Builders.h"

namespace ember {

using namespace look;

namespace {

BoardVer_01& BuildBuyBoard(const Area& area, const UI_P_01_Contents& switcher) {
  BoardVer_01& board = area.Add<BoardVer_01>();
  const BoardFace face = DressBoard(area);
  board.lb_Title = face.title;
  board.lb_Content = face.text;
  // The getter names its return type so that curUI comes back by reference; without it the lambda
  // would copy the string at each call. The switcher is held by reference and has to outlive the
  // board.
  board.Watch([&switcher]() -> const std::string& { return switcher.curUI; },
              [&emblem = face.emblem](const std::string& panel) { emblem.SetSprite(EmblemOf(panel)); });
  const ButtonParts buy = PriceButton(area, "board_btn", kBoardButton, Do(board, &BoardVer_01::ClickBtn), kMainButton);
  board.lb_Btn = buy.caption;
  board.lb_Price = buy.price;
  board.spr_Pay = buy.icon;

  // Without a price the caption has the face to itself.
  Object& caption = buy.caption->object();
  // The pay icon doubles as the flag for a price. While its object is on, the tag shows and the
  // caption sits at its built height in size 20; when it is off, the tag goes and the caption
  // moves to -3 in size 24. pricedY is taken now because the reaction overwrites the position it
  // came from.
  buy.button.Watch([icon = buy.icon] { return icon->object().IsOn(); },
                   [&caption, tag = buy.tag, pricedY = caption.localPosition.y](bool hasPrice) {
                     tag->SetActive(hasPrice);
                     caption.localPosition.y = hasPrice ? pricedY : -3;
                     caption.Get<Label>().style.fontSize = hasPrice ? 20 : 24;
                   });
  return board;
}

BoardVer_02& BuildTextBoard(const Area& area) {
  BoardVer_02& board = area.Add<BoardVer_02>();
  board.lb_Title = area.Text("title", {22, 8, 400, 36}, kBoardTitle);
  constexpr Type kLines = kBody.Sized(19).Left().Top();
  constexpr float kTop = 46, kStep = 25;
  board.lb_Contents = area.Text("text", {52, kTop, 630, 6 * kStep + 1}, kLines);
  board.lb_Contents->style.lineHeight = kStep / kLines.size;
  // A bullet for each line: the first is about all carvings.
  float y = kTop;
  for (const char* icon : {"icon_info", "carve_power", "carve_gold", "carve_hp", "carve_stun", "carve_kill"}) {
    // std::exchange hands over the present y and then moves it on, so the icons land at 46, 71,
    // 96, 121, 146 and 171.
    area.Image(icon, {20, std::exchange(y, y + kStep), kStep, kStep}, icon);
  }
  return board;
}

// The spirit and the zerak stand left of this, on the layer under the menu.
constexpr float kPastNiche = 184;

BoardVer_03& BuildSpiritBoard(const Area& area) {
  BoardVer_03& board = area.Add<BoardVer_03>();
  board.lb_Title = area.Text("title", {kPastNiche, 8, 310, 38}, kBoardTitle);
  board.lb_Content = area.Text("text", {kPastNiche, 44, 316, 78}, kBody.Sized(20).Left());
  const Rect gauge{kPastNiche, 124, 502, 28};
  // Grown by 4 about the same centre, the rim shows 2 on each side of the gauge. It is added
  // before the bar so as to lie behind it.
  area.Image("rim", Rect::Around(gauge.Centre(), gauge.Size() + 4.f), "bar_fill", kPlumLight);
  board.slide = Bar(area, "gauge", gauge, Color::Hex(0x7de8e0));
  board.lb_SliderVal = area.Text("percent", gauge, kCaption.Sized(19));
  board.lb_Info = area.Text("info", {kPastNiche, 155, 502, 43}, kNote.Sized(17).Left());
  const ButtonParts feed = PriceButton(area, "spirit_btn", {504, 26, 182, 84}, Do(board, &BoardVer_03::ClickUpgrade));
  feed.icon->SetSprite("soul");
  board.lb_Btn = feed.caption;
  board.lb_Price = feed.price;
  return board;
}

/// An icon and an amount in a pill.
std::pair<Sprite&, Label&> Balance(const Area& pill, std::string_view icon = {}) {
  // The height sets the layout: in a pill of 162 by 43 the icon is 41 square, and the amount
  // starts at 43 and is 162 - 43 - 7 = 112 wide, ending 7 short of the right edge.
  const float side = pill.size.y;
  pill.Back("round", kPlum);
  return {pill.Image("icon", {1, 1, side - 2, side - 2}, icon),
          pill.Text("amount", {side, 0, pill.size.x - side - 7, side}, kBody.Sized(20).Right())};
}

BoardVer_04& BuildZerakBoard(const Area& area) {
  BoardVer_04& board = area.Add<BoardVer_04>();
  board.lb_Content = area.Text("text", {kPastNiche, 12, 366, 150}, kBody.Sized(21).Left().Top().Wrapped());
  board.lb_Content->style.lineHeight = 1.1f;
  board.lb_Info = area.Text("info", {kPastNiche, 168, 366, 26}, kNote.Sized(18).Left());
  for (std::size_t i = 0; i < BoardVer_04::kStones.size(); ++i) {
    const char* stone = BoardVer_04::kStones[i];
    // The pills are 33 high and step by 37, so their tops are at 12, 49, 86 and so on. Price i
    // belongs to kStones[i], which names both the object and its icon.
    board.lb_Price[i] = Balance(area.Child(stone, {558, 12 + 37.f * i, 130, 33}), stone).second;
  }
  return board;
}

BoardVer_07& BuildMileageBoard(const Area& area) {
  BoardVer_07& board = area.Add<BoardVer_07>();
  Halo(area, {100, 102}, 190);
  area.Image("medal", {44, 46, 112, 112}, "mile");
  board.lb_Title = area.Text("title", {200, 20, 480, 40}, kBoardTitle);
  board.lb_Number = area.Text("amount", {200, 62, 480, 64}, kTitle.Sized(46).Left());
  board.lb_Content = area.Text("text", {200, 130, 480, 56}, kNote.Sized(20).Left().Top().Wrapped());
  return board;
}

void BuildMineral(Area cell) {
  MineralItem& item = cell.Add<MineralItem>();
  // Assigns both halves of the pair to the item's fields at once. No icon is named here, so the
  // sprite is left to the item.
  std::tie(item.sp, item.lb_Number) = Balance(cell);
}

BoardVer_08& BuildMineralBoard(const Area& area) {
  constexpr int kColumns = 4;
  BoardVer_08& board = area.Add<BoardVer_08>();
  board.lb_Title = area.Text("title", {22, 8, 656, 38}, kBoardTitle);
  board.tr = CellGrid(area, "minerals", {162, 43}, BuildMineral, kColumns, 6, 50);
  return board;
}

}  // namespace

// The match is exact and the first hit wins: "rare" gives "rare_4", and an unknown panel gives an
// empty view. The views point at string literals, so the result stays valid after the local table
// is gone.
std::string_view EmblemOf(std::string_view panel) {
  constexpr std::pair<std::string_view, std::string_view> kEmblems[] = {{"army", "icon_helmet"},
                                                                        {"normal", "icon_relic"},
                                                                        {"rare", "rare_4"},
                                                                        {"rune", "rune/rune_8"},
                                                                        {"ambush", "ambush_portrait"},
                                                                        {"prison", "dstone"},
                                                                        {"dragon", "dragon_portrait_10"},
                                                                        {"hero", "hero_0"},
                                                                        {"angel", "angel_portrait"},
                                                                        {"zerak", "zerak_0"}};
  for (const auto& [key, emblem] : kEmblems) {
    if (key == panel) return emblem;
  }
  return {};
}

void BuildBoards(MenuScene& menu) {
  menu.boardUI.ver_01 = BuildBuyBoard(menu.AddLayout("buyBoard"), menu.switcher);
  menu.boardUI.ver_02 = BuildTextBoard(menu.AddLayout("textBoard"));
  BoardVer_03& spirit = BuildSpiritBoard(menu.AddLayout("spiritBoard"));
  menu.boardUI.ver_03 = spirit;
  menu.scene.Manager<GManager>().spiritBoard = spirit;
  menu.boardUI.ver_04 = BuildZerakBoard(menu.AddLayout("zerakBoard"));
  menu.boardUI.ver_07 = BuildMileageBoard(menu.AddLayout("mileageBoard"));
  menu.boardUI.ver_08 = BuildMineralBoard(menu.AddLayout("mineralBoard"));
}

}  // namespace ember
