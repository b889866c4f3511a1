/*
 * Assembles the bottom menu: a row of tabs, a contents area with a board, two scrolling lists and
 * a blocker, and the panels that go into them. BuildMenu drives the whole; BuildContents bundles
 * the areas it has made in a MenuScene, which the panel builders then take, so it has to run
 * before them. Handles to the built objects are left in UI_P_01 and UI_P_01_Contents, which need
 * them after building is over.
 */
#include "menus/MItem.h"
#include "menus/UI_P_01.h"
#include "menus/UI_P_01_Contents.h"
#include "menus/boards/BoardUI.h"
#include "scenes/main/dungeons/Dungeons.h"
#include "scenes/main/menu/Builders.h"
#include "scenes/main/rewards/Rewards.h"

namespace ember {

using namespace look;

namespace {

constexpr Rect kMenuBox{0, 596, 720, 586};
constexpr Rect kTabRow{8, 10, 640, 60};
constexpr float kTabGap = 4;
// Starts 6 below the tab row, which ends at 596 + 10 + 60 = 666, and ends at 672 + 510 = 1182,
// just where kMenuBox ends. Change the boxes together.
constexpr Rect kContentsBox{0, 672, kContentsSize.x, kContentsSize.y};

void BuildTab(Area area) {
  MItem& tab = area.Add<MItem>();
  // SpreadTabs also reads the tab's litFace and lb_Title, so those must be set as well before it
  // first runs.
  tab.newObj = NoticeDot(TabFace(area, tab));
}

/// Shares the row out among the tabs that show.
void SpreadTabs(Grid& row, int count) {
  // count is a divisor here and the bound of the loop below: it must be at least 1, and no more
  // than the cells the grid has.
  row.columns = count;
  row.cellSize.x = kTabRow.w / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    const MItem& tab = row.Cell(i).Get<MItem>();
    Button& button = *tab.object().FindInChildren<Button>();
    // The growth is measured from the button's present width, so a second run with the same count
    // changes nothing. Five tabs give cells of 640 / 5 = 128 and buttons of 124.
    const float growth = row.cellSize.x - kTabGap - button.size.x;
    button.size.x += growth;
    button.face->size.x += growth;
    tab.litFace->Get<Sprite>().size.x += growth;
    tab.lb_Title->style.box.x += growth;
    // Half the growth, as that is how far the edge of a centred box moves when the box widens.
    tab.newObj->localPosition.x += growth / 2;
  }
  row.Reposition();
}

void BuildTabBar(MainScene& scene) {
  UI_P_01& group = scene.Manager<UI_P_01>();
  const Area bar = scene.menu.Child("tabBar", kMenuBox).Hide();
  const Area back = bar.Plate("back", bar.Whole(), "white", kPlumDark);
  back.Cover();
  // Under the board frames at -2 and the spirit's niche at -1, which would otherwise vanish behind
  // this plate.
  back.object.order = -3;
  group.menuGroup = bar.object;
  Grid& tabs = CellGrid(bar.Child("row", kTabRow), "tabs", kTabRow.Size(), BuildTab, 1, kTabGap);
  group.menuGrid = tabs;
  // std::ref is needed because bind_front stores copies of its arguments; the callback has to
  // change this very grid.
  group.arrangeTabs = std::bind_front(SpreadTabs, std::ref(tabs));
  CloseButton(bar, {652, 10, 60, 60}, Do(group, &UI_P_01::CloseAll)).area.object.name = "menu_close";
}

void BuildBlocker(const Area& contents, UI_P_01_Contents& switcher) {
  const Area blocker = contents.Plate("blocker", {10, 3, 700, 498}, "panel_well").Hide();
  Halo(blocker, {350, 190}, 330, kPlumLight);
  Sprite& teaser = blocker.Image("teaser", blocker.Centred(100, 170, 170), {}, kLilac);
  // The return type is spelled out because a plain lambda would return a copy of the string on
  // each look.
  teaser.Watch([&switcher]() -> const std::string& { return switcher.curUI; },
               [&teaser](const std::string& panel) { teaser.SetSprite(EmblemOf(panel)); });
  blocker.Image("lock", {378, 200, 96, 96}, "icon_lock");
  switcher.lb_Block = blocker.Text("text", blocker.Centred(316, 640, 92), kTitle.Wrapped());
  blocker.Text("hint", blocker.Centred(430, 640, 40), kNote, UiText("stagehint"));
  switcher.blockerObj = blocker.object;
}

MenuScene BuildContents(MainScene& scene) {
  // 204 + 6 = 210, which leaves 510 - 210 = 300 for the list under the board.
  constexpr float kHalfTop = kBoardSize.y + 6;
  const Area contents = scene.menu.Child("contents", kContentsBox).Hide();
  scene.Manager<UI_P_01>().contentsGroup = contents.object;
  UI_P_01_Contents& switcher = contents.Add<UI_P_01_Contents>();
  const Area board = contents.Child("board", contents.Centred(3, kBoardSize.x, kBoardSize.y)).Hide();
  const MenuScene menu{scene,
                       switcher,
                       board.Add<BoardUI>(),
                       contents,
                       board,
                       ScrollList(contents, "norScroll", contents.Whole()),
                       ScrollList(contents, "halfScroll", {0, kHalfTop, kContentsSize.x, kContentsSize.y - kHalfTop})};
  menu.norScroll.scroll.SetActive(false);
  menu.halfScroll.scroll.SetActive(false);
  switcher.boardUI = menu.boardUI;
  switcher.halfScroll = menu.halfScroll.scroll;
  BuildBlocker(contents, switcher);
  return menu;
}

}  // namespace

void BuildMenu(MainScene& scene) {
  BuildUnderlay(scene);
  BuildTabBar(scene);
  // A local that ends with this function, so a builder may keep references to the scene objects it
  // names, but not to menu itself.
  MenuScene menu = BuildContents(scene);
  BuildBottomBar(scene);

  BuildBoards(menu);
  BuildGrowthPanels(menu);
  BuildCarveWindow(scene);
  BuildDarkWorldPanels(menu);
  BuildCollectionPanels(menu);
  BuildDrawWindows(scene);
  BuildDungeonPanels(menu);
  BuildStorePanels(menu);
}

}  // namespace ember
