#include "menus/boards/BoardUI.h"
#include "menus/boards/BoardVer_01.h"
#include "menus/boards/BoardVer_02.h"
#include "scenes/main/menu/Builders.h"

namespace ember {

using namespace look;

namespace {

constexpr Type kBoardTitle = kHeading.Sized(28).In(kEmber).Left();

BoardVer_01& BuildBuyBoard(const Area& area) {
  BoardVer_01& board = area.Add<BoardVer_01>();
  board.lb_Title = area.Text("title", {22, 12, 656, 40}, kBoardTitle);
  board.lb_Content = area.Text("text", {22, 54, 450, 138}, kBody.Sized(20).Left().Top().Wrapped());
  const ButtonParts buy =
      PriceButton(area, "board_btn", {484, 76, 200, 88}, Do(board, &BoardVer_01::ClickBtn), kMainButton);
  board.lb_Btn = buy.caption;
  board.lb_Price = buy.price;
  board.spr_Pay = buy.icon;

  // Without a price the caption has the face to itself.
  Object& caption = buy.caption->object();
  buy.button.Watch([icon = buy.icon] { return icon->object().IsOn(); },
                   [&caption, pricedY = caption.localPosition.y](bool hasPrice) {
                     caption.localPosition.y = hasPrice ? pricedY : -3;
                     caption.Get<Label>().style.fontSize = hasPrice ? 20 : 24;
                   });
  return board;
}

BoardVer_02& BuildTextBoard(const Area& area) {
  BoardVer_02& board = area.Add<BoardVer_02>();
  board.lb_Title = area.Text("title", {22, 8, 656, 36}, kBoardTitle);
  board.lb_Contents = area.Text("text", {22, 44, 656, 154}, kBody.Sized(19).Left().Top().Wrapped());
  return board;
}

}  // namespace

void BuildBoards(MenuScene& menu) {
  menu.boardUI.ver_01 = BuildBuyBoard(menu.AddLayout("buyBoard"));
  menu.boardUI.ver_02 = BuildTextBoard(menu.AddLayout("textBoard"));
}

}  // namespace ember
