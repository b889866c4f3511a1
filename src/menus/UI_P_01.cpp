#include "menus/UI_P_01.h"

#include <algorithm>

#include "core/Core.h"
#include "engine/widgets/Grid.h"
#include "mainscene/tutorial/TutorialCon.h"
#include "menus/MItem.h"
#include "menus/UI_P_00.h"

namespace ember {
namespace {

struct Menu {
  std::string_view name;
  Table JsonManager::*table;
  /// Empty for a menu that stays shut until the tutorial is over.
  std::string_view tutorialTarget;

  bool MayOpen() const { return tutorialTarget.empty() ? TutorialCon::HasEnded() : tutorial().Allows(tutorialTarget); }
};

constexpr Menu kMenus[] = {{"growth", &JsonManager::json_Growth, "growth"},
                           {"darkworld", &JsonManager::json_Dark, "dark"},
                           {"relic", &JsonManager::json_Relic, "relic"},
                           {"dungeon", &JsonManager::json_Dungeon, ""},
                           {"store", &JsonManager::json_Store, ""}};

}  // namespace

void UI_P_01::SetUp(std::string nm) {
  // The tutorial leaves a name in curUI with the menu closed.
  if (TutorialCon::HasEnded() && nm == curUI && menuGroup->IsOn()) {
    curUI.clear();
    return DisableAll();
  }
  curUI = std::move(nm);
  OpenGroup();
}

void UI_P_01::OpenGroup() {
  const Menu* menu = std::ranges::find(kMenus, curUI, &Menu::name);
  if (menu == std::end(kMenus) || !menu->MayOpen()) return;
  menuGroup->SetActive(true);
  contentsGroup->SetActive(true);

  const Node keys = (tables().*menu->table)["menu"];
  const Node captions = lang()[curUI]["menu"];
  menuGrid->HideFrom(captions.Count());
  menuGrid->Fill<MItem>(captions.Count(), [&](MItem& tab, int i) { tab.SetUp(keys[i].Text(), captions[i].Text()); });
  Raise("UI_Menu_2", keys[0].Text());
}

bool UI_P_01::CheckOpen() {
  if (!menuGroup->IsOn()) return false;
  curUI.clear();
  DisableAll();
  UI_P_00::Get().CloseAll();
  return true;
}

void UI_P_01::CloseAll() {
  if (tutorial().IsAt("xbtn_content")) {
    DisableAll();
    tutorial().Complete("xbtn_content");
  }
  audio().EffSound("btn");
  SetUp(curUI);
}

void UI_P_01::DisableAll() {
  menuGroup->SetActive(false);
  contentsGroup->SetActive(false);
}

}  // namespace ember
