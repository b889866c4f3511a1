/*
 * Builds the help window, one page per entry of kPages, and the HUD button that opens it. The
 * pages go into TutorialManager's tutoItems in order, and each page's button calls TurnPage on
 * that same manager. All pages are built at once and start hidden, one upon the other in the same
 * box.
 */
#include <array>

#include "mainscene/GManager.h"
#include "mainscene/tutorial/TutorialItem.h"
#include "mainscene/tutorial/TutorialManager.h"
#include "scenes/main/MainScene.h"
#include "scenes/main/tutorial/Tutorial.h"

namespace ember {

using namespace look;

namespace {

using PageIcons = std::array<const char*, 3>;
constexpr std::array<PageIcons, 3> kPages{
    {{"icon_anvil", "icon_merge", "icon_helmet"}, {"gold", "jem", "icon_lock"}, {"icon_dungeon", "pstone", "wing"}}};

TutorialItem& BuildPage(const Area& window, std::size_t number, TutorialManager& help) {
  const Area page = window.Child("page" + std::to_string(number), window.Whole()).Hide();
  TutorialItem& item = page.Add<TutorialItem>();
  // Rows of 112 at steps of 120 leave gaps of 8; after three rows y has grown by 360, and the dots
  // and the button follow from there.
  float y = kWindowTop + 6;
  for (const char* icon : kPages[number]) {
    const Area row = page.Plate("row", page.Centred(y, page.size.x - 2 * kWindowMargin, 112), "panel_row");
    IconWell(row, {12, 12, 88, 88}, icon);
    item.lb_Arr.emplace_back(row.Text("line", {116, 8, row.size.x - 132, 96}, kBody.Sized(24).Left().Wrapped()));
    y += 120;
  }
  for (std::size_t i = 0; i < kPages.size(); ++i) {
    // Three dots of 16 at steps of 28 span 72, hence the start 36 left of the middle; a fourth
    // page would need another start.
    page.Image("dot", {page.size.x / 2 - 36 + 28 * i, y + 4, 16, 16}, "disc", i == number ? kEmber : kPlumLight);
  }
  // The last page differs only in its caption: its button calls TurnPage too.
  TextButton(page, "next", page.Centred(y + 34, 240, 72), kMainButton,
             UiText(number + 1 < kPages.size() ? "next" : "close"), Do(help, &TutorialManager::TurnPage));
  return item;
}

}  // namespace

void BuildHelp(MainScene& scene) {
  const Area screen = Canvas(scene.root, "help", order::kTutorial);
  TutorialManager& help = screen.Add<TutorialManager>();
  const Area backdrop = screen.Plate("backdrop", screen.Whole(), "white", kBackdrop);
  backdrop.Hide().Cover();
  // The manager sits on the canvas and holds the backdrop, so hiding the window leaves the
  // manager's own object on.
  help.myObj = backdrop.object;

  const Area window = Window(backdrop, "window", {640, 560}, UiText("help")).area;
  window.object.SetActive(true);
  for (std::size_t i = 0; i < kPages.size(); ++i) help.tutoItems.emplace_back(BuildPage(window, i, help));
  WindowCross(window, Do(help, &TutorialManager::EndTuto));
  scene.Manager<GManager>().tutoManager = help;

  const Area button = scene.hud.Child("help", {576, 93, 56, 56});
  button.Add<Button>(button.size).onClick = [&help] { help.SetUp(0); };
  button.Image("icon", button.Inset(10), "icon_info");
}

}  // namespace ember
