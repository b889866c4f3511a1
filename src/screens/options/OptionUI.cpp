/*
 * Fills the options grid from the "type" list of the language table: each entry becomes the kind
 * of one cell, in the list's order. Opening the window also completes the tutorial step "option".
 */
#include "screens/options/OptionUI.h"

#include "core/JsonManager.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "mainscene/tutorial/TutorialCon.h"
#include "screens/options/OptionItem.h"

namespace ember {

void OptionUI::OnCreate() {
  lb_Title->SetText(lang()["option"]["title"].Text());
  lb_Contact->SetText(lang()["option"]["contact"].Text());
  lb_Info->SetText(CommonText("infomain"));
}

void OptionUI::SetUp() {
  const Node kinds = lang()["option"]["type"];
  grid->Fill<OptionItem>(kinds.Count(), [&](OptionItem& cell, int i) { cell.SetUp(kinds[i].Text()); });
  tutorial().Complete("option");
}

}  // namespace ember
