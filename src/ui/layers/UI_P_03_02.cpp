/*
 * Lets the tutorial decide over the pages: OpenAtt works at any time and moves a waiting tutorial
 * on, while the other two pages, and CloseAtt, wait until it is over.
 */
#include "ui/layers/UI_P_03_02.h"

#include "ui/UiHooks.h"

namespace ember {

void UI_P_03_02::OpenAtt() {
  uiHooks().completeTutorial("absent");
  Show(attUI);
}

void UI_P_03_02::OpenStat() {
  if (IsTutorialOver()) Show(statUI);
}

void UI_P_03_02::OpenLan() {
  if (IsTutorialOver()) Show(lanUI);
}

void UI_P_03_02::CloseAtt() {
  if (IsTutorialOver()) Close(attUI.object);
}

}  // namespace ember
