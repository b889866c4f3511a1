/*
 * Turns on a layout of the header and hands it its contents. The set-up methods hide no other
 * layout, so DisableAll has to run first, as UI_P_01_Contents does before it opens a panel.
 */
#include "menus/boards/BoardUI.h"

#include "menus/boards/BoardLayout.h"
#include "menus/boards/BoardVer_01.h"
#include "menus/boards/BoardVer_02.h"

namespace ember {

void BoardUI::DisableAll() {
  for (int i = 0; i < object().ChildCount(); ++i) object().Child(i).SetActive(false);
}

void BoardUI::SetUpVer_01(const std::string& title, const std::string& text, const std::string& button,
                          const std::string& payment, const std::string& price, Action action) {
  ver_01->SetActive(true);
  ver_01->SetUp(title, text, button, payment, price, std::move(action));
}

void BoardUI::SetUpVer_02(const std::string& title, const std::string& text) {
  ver_02->SetActive(true);
  ver_02->SetUp(title, text);
}

void BoardUI::SetUp_ver_01_price(const std::string& price) { ver_01->SetUpPrice(price); }

void BoardUI::Show(BoardLayout& layout) {
  // Switched on before it is filled: BoardVer_03's SetUp may gain a level, whose title jump
  // depends on IsRunning().
  layout.SetActive(true);
  layout.SetUp();
}

}  // namespace ember
