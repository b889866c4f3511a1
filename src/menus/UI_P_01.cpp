/*
 * Opens and closes the menu named in curUI. SetUp records the name, OpenGroup picks the opener for
 * it, and ShowTabs fills the tabs and raises the first one's key on "UI_Menu_2", which
 * UI_P_01_Contents answers. DisableAll hides both groups but leaves curUI as it is, so callers
 * clear it themselves where needed.
 */
#include "menus/UI_P_01.h"

#include "core/Core.h"
#include "engine/widgets/Grid.h"
#include "mainscene/tutorial/TutorialCon.h"
#include "menus/MItem.h"
#include "menus/UI_P_00.h"

namespace ember {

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
  // The tabs stay in the grid for the next menu.
  if (TutorialCon::HasEnded()) menuGrid->HideFrom(0);
  if (curUI == "growth") OpenGrowthMenu();
  if (curUI == "darkworld") OpenDarkWorld();
  if (curUI == "relic") OpenRelic();
  if (curUI == "dungeon") OpenDungeon();
  if (curUI == "store") OpenStore();
}

void UI_P_01::OpenGrowthMenu() {
  if (tutorial().Allows("growth")) ShowTabs(tables().json_Growth["menu"]);
}

void UI_P_01::OpenDarkWorld() {
  // The tutorial is asked for "dark", not for the "darkworld" in curUI.
  if (tutorial().Allows("dark")) ShowTabs(tables().json_Dark["menu"]);
}

void UI_P_01::OpenRelic() {
  if (tutorial().Allows("relic")) ShowTabs(tables().json_Relic["menu"]);
}

void UI_P_01::OpenDungeon() {
  if (TutorialCon::HasEnded()) ShowTabs(tables().json_Dungeon["menu"]);
}

void UI_P_01::OpenStore() {
  if (TutorialCon::HasEnded()) ShowTabs(tables().json_Store["menu"]);
}

void UI_P_01::ShowTabs(Node keys) {
  menuGroup->SetActive(true);
  // UI_P_01_Contents hears the word raised below only while shown, so the groups go on first.
  contentsGroup->SetActive(true);

  const Node captions = lang()[curUI]["menu"];
  // The captions set the number of tabs: with four, those from index 4 on are hidden. Keys are
  // matched by index, so each caption needs one.
  menuGrid->HideFrom(captions.Count());
  menuGrid->Fill<MItem>(captions.Count(), [&](MItem& tab, int i) { tab.SetUp(keys[i].Text(), captions[i].Text()); });
  arrangeTabs(captions.Count());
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
  // After the tutorial, naming the open menu again takes SetUp's closing branch. SetUp takes its
  // name by value, so clearing curUI there leaves the argument whole.
  SetUp(curUI);
}

void UI_P_01::DisableAll() {
  menuGroup->SetActive(false);
  contentsGroup->SetActive(false);
}

}  // namespace ember
