/*
 * Builds the book window: two tabs, a scrolling grid of entries, a hint and a cross. BuildEntry
 * makes one cell for DrawingItem, with every state it can be in laid on top of each other, and the
 * item switches between them through the objects it is given. BuildBook hands the window to the
 * side layer together with DrawingUI::Open.
 */
#include "scenes/main/MainScene.h"
#include "scenes/main/sidewindows/SideWindows.h"
#include "screens/book/DrawingItem.h"
#include "screens/book/DrawingUI.h"
#include "ui/layers/UI_P_03.h"

namespace ember {

using namespace look;

namespace {

Object& LockButton(const Area& cell, std::string name, std::string_view skin, std::string_view icon, Action onClick) {
  // Both buttons of an entry use this same box, below the face that ends at 116, so no more than
  // one of them should be active at a time.
  return IconButton(cell, std::move(name), {0, 118, cell.size.x, 56}, skin, icon, {}, std::move(onClick)).area.object;
}

void BuildEntry(Area cell) {
  DrawingItem& item = cell.Add<DrawingItem>();
  const Area face =
      BareButton(cell, "info", {0, 0, cell.size.x, 116}, "panel_row", Do(item, &DrawingItem::ClickBtn)).area;
  face.Image("glow", face.Inset(8), "glow", kLilac.WithAlpha(0.35f));
  item.spr_SwordIcon = LeanSword(face.Image("sword", face.Whole()), 124);
  item.spr_NorIcon = face.Image("soldier", face.Inset(10));
  item.openObj = LockButton(cell, "lock", kIdleButton, "icon_unlock", Do(item, &DrawingItem::OpenSword));
  item.lockObj = LockButton(cell, "unlock", kDangerButton, "icon_lock", Do(item, &DrawingItem::LockSword));

  // Spans the whole cell, so while it shows it hides the face and both buttons.
  const Area cover = cell.Plate("cover", cell.Whole(), "panel_well");
  cover.Image("question", cover.Centred(56, 64, 64), "question", kWhite.WithAlpha(0.5f));
  item.q_Obj = cover.object;
  // Belongs to the cell and not to the cover, so switching the cover leaves the rank alone.
  item.lb_Rank = cell.Text("rank", {10, 6, 50, 28}, kCaption.In(kWhite).Left());
}

}  // namespace

void BuildBook(MainScene& scene) {
  const auto [window, title] = Window(scene.windows.screen, "book", {668, 990});
  DrawingUI& book = window.Add<DrawingUI>();
  book.lb_Title = title;
  book.menuGrid = CellGrid(
      window, "tabs", {307, 62}, [](Area tab) { TabFace(tab, tab.Add<DrwaingMItem>()); }, 2, 6, kWindowTop);
  const ListParts list = ScrollList(window, "list", {kWindowMargin, 130, 620, 780});
  book.scroll = list.scroll;
  // Five cells of 116 and four gaps of 10 make 620, the width of the list. The height of 174 is
  // the lock button's end, 118 + 56.
  book.scrollGrid = CellGrid(list.content, "entries", {116, 174}, BuildEntry, 5, 10);
  window.Text("hint", {30, 914, 608, 54}, kNote.Wrapped(), UiText("bookhint"));
  WindowCross(window, Do(book, &DrawingUI::CloseMe));
  scene.windows.layer.drawing = {window.object, Do(book, &DrawingUI::Open)};
}

}  // namespace ember
