/*
 * Builds the bar of five menu buttons at the foot of the screen from one table, kButtons. An entry
 * pairs a menu's name with pointers to the members of InfoManger and GManager that receive its
 * marks, so one function can build and wire them all. The same name picks the icon, the click
 * target and the test for whether that menu is open.
 */
#include "mainscene/GManager.h"
#include "mainscene/InfoManger.h"
#include "menus/BtmUI.h"
#include "menus/UI_P_01.h"
#include "scenes/main/menu/Builders.h"
#include "ui/motion/Flourish.h"

namespace ember {

using namespace look;

namespace {

struct MenuButton {
  const char* name;
  Ref<Object> InfoManger::*notice;
  /// For the menus in which stages unlock something.
  Ref<Object> GManager::*newMark = nullptr;
  void (GManager::*clearNewMark)() = nullptr;
};

// Entries that leave out the last two members get null for both, and AddButton then makes no new
// mark and clears none.
constexpr MenuButton kButtons[] = {{"growth", &InfoManger::growFlag},
                                   {"darkworld", &InfoManger::darkFlag, &GManager::darkNew, &GManager::FalseDarkFlag},
                                   {"relic", &InfoManger::relicFlag, &GManager::relicNew, &GManager::FalseRelFlag},
                                   {"dungeon", &InfoManger::dunFlag, &GManager::dungeonNew, &GManager::FalseDunFlag},
                                   {"store", &InfoManger::storeFlag}};

Object& NewMark(const Area& button) {
  const Area mark = button.Plate("new", {-6, -18, 56, 56}, "badge_new");
  mark.Text("caption", mark.Inset(4), kCaption.Sized(17).Outlined(2), UiText("new"));
  mark.Add<Pulse>(0.08f, 1.f);
  return mark.Hide().object;
}

void AddButton(MainScene& scene, const Area& bar, int index) {
  const MenuButton& entry = kButtons[index];
  const std::string name = entry.name;
  BtmUI& btm = bar.object.Get<BtmUI>();
  GManager& hud = scene.Manager<GManager>();
  // Buttons are 138 wide and step by 142: index 0 starts at 7, and index 4 starts at 575 and ends
  // at 713, which leaves 7 of the 720. The click keeps a reference to entry, which lasts because
  // kButtons has static storage.
  const ButtonParts parts =
      BareButton(bar, "menu_" + name, {7 + 142.f * index, 8, 138, 84}, kPlainButton, [&btm, &hud, &entry] {
        btm.ClickBtmUI(entry.name);
        if (entry.clearNewMark) (hud.*entry.clearNewMark)();
      });
  const Area& area = parts.area;
  area.Image("icon", area.Centred(5, 48, 48), "icon_" + name);
  btm.labels[index] = area.Text("caption", {4, 48, 130, 28}, kCaption.Sized(21));
  scene.Manager<InfoManger>().*entry.notice = NoticeDot(area);
  if (entry.newMark) hud.*entry.newMark = NewMark(area);

  const auto isOpen = [&menu = *btm.p_01, name] { return menu.curUI == name && menu.menuGroup->IsOn(); };
  parts.button.Watch(isOpen,
                     [&lit = parts.button](bool isLit) { lit.SetNormalSprite(isLit ? kMainButton : kPlainButton); });
}

}  // namespace

void BuildBottomBar(MainScene& scene) {
  const Area bar = scene.menu.Plate("bottomBar", {0, 1182, 720, 98}, "white", kInk);
  bar.Cover();
  // p_01 has to be set before the buttons are made, because AddButton dereferences it for the open
  // test.
  bar.Add<BtmUI>().p_01 = scene.Manager<UI_P_01>();
  for (int i = 0; i < std::ssize(kButtons); ++i) AddButton(scene, bar, i);
}

}  // namespace ember
