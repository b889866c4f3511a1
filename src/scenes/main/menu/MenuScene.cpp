/*
 * Puts panels into the menu's two lists and lays out the boards above them. AddRows and AddPage
 * each pick the list by whether the panel has a board, build a hidden object in it and register
 * that with the switcher. DressBoard and MakeRoomForTwoLines settle positions that several panels
 * share.
 */
#include "scenes/main/menu/MenuScene.h"

#include "menus/UI_P_01_Contents.h"

namespace ember {

Grid& MenuScene::AddRows(ContentsPanel panel, Vec2 cell, std::function<void(Area)> build, int columns) const {
  constexpr float kGap = 6;
  const ListParts& list = ListOf(panel);
  // The offset of 3 matches the top that AddPage gives its page.
  Grid& grid = CellGrid(list.content, panel.key, cell, std::move(build), columns, kGap, kGap / 2);
  grid.SetActive(false);
  // The move comes last, since the list and the grid's name are taken from panel first. list stays
  // valid, being a member of the menu and not of panel.
  switcher.Register(std::move(panel), list.scroll, grid.object());
  return grid;
}

Area MenuScene::AddPage(ContentsPanel panel, float height) const {
  const ListParts& list = ListOf(panel);
  const Area page = list.content.Child(panel.key, list.content.Centred(3, kRowSize.x, height)).Hide();
  switcher.Register(std::move(panel), list.scroll, page.object);
  return page;
}

Area MenuScene::AddLayout(std::string name) const {
  const Area layout = board.Child(std::move(name), board.Whole()).Hide();
  // Below the layer that holds the spirit and the zerak, so that they stand inside the frame.
  layout.Plate("frame", layout.Whole(), "panel_well").object.order = -2;
  return layout;
}

BoardFace DressBoard(const Area& layout, std::string_view emblem) {
  // Half of the board's height of 204 is 102. The text box below ends at 45 + 77 = 122, where
  // kBoardButton begins.
  const Vec2 centre(94, 102);
  Halo(layout, centre, 184);
  return {layout.Image("emblem", Rect::Around(centre, {120, 120}), emblem),
          layout.Text("title", {188, 8, 496, 38}, kBoardTitle),
          layout.Text("text", {188, 45, 500, 77}, look::kBody.Sized(20).Left().Top().Wrapped())};
}

void MakeRoomForTwoLines(const RowParts& parts) {
  parts.title.object().localPosition.y = -23;
  parts.value.object().localPosition.y = 13;
  // Two lines of 19 at a line height of 1.12 take about 43, which fits in 50.
  parts.value.style.box.y = 50;
  parts.value.style.fontSize = 19;
  parts.value.style.lineHeight = 1.12f;
}

}  // namespace ember
