/*
 * Fills the bar's labels by position from the "btmmenu" texts, and passes a pressed button's name
 * to UI_P_01.
 */
#include "menus/BtmUI.h"

#include "core/JsonManager.h"
#include "engine/widgets/Label.h"
#include "menus/UI_P_01.h"

namespace ember {

void BtmUI::ClickBtmUI(const std::string& myNm) { p_01->SetUp(myNm); }

void BtmUI::OnFirstFrame() {
  for (int i = 0; i < std::ssize(labels); ++i) labels[i]->SetText(lang()["btmmenu"][i].Text());
}

}  // namespace ember
