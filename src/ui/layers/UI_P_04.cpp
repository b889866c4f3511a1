/*
 * Puts up the notices of new things: each one is shown and then filled with what it has to tell.
 * The rewards can also be handled without their window.
 */
#include "ui/layers/UI_P_04.h"

#include "ui/UiHooks.h"
#include "ui/notices/NewObjUI.h"
#include "ui/notices/RewardUI.h"

namespace ember {

void UI_P_04::OpenNewObj(const std::string& title, const std::string& name, const std::string& content,
                         const std::string& icon, bool isSword, Action ac) {
  Show(newObjUi->object());
  newObjUi->SetUp(title, name, content, icon, isSword, std::move(ac));
}

void UI_P_04::OpenReward(const std::vector<std::string>& itmeType, const std::vector<std::string>& nubmers, bool isShow,
                         bool isNeed) {
  if (isShow) Show(rewardUi->object());
  // Runs even when the window stays shut, since the toast and the crediting also depend on this
  // call.
  rewardUi->SetUp(itmeType, nubmers, isShow, isNeed);
}

void UI_P_04::OpenCarve(const Carve& ca_1, const Carve& ca_2, int swNum) {
  Show(*carveUi);
  // The function must have been set before the first call, as an empty std::function throws.
  setUpCarve(ca_1, ca_2, swNum);
}

void UI_P_04::OpenDailyPresent() {
  if (IsTutorialOver()) Show(daPresentUI);
}

void UI_P_04::CloseReward() { Close(rewardUi->object()); }

void UI_P_04::CloseNewObj() {
  // Only this way of closing moves the tutorial on; CloseAll closes the same notice without it.
  uiHooks().completeTutorial("blank");
  CloseAll();
}

void UI_P_04::CloseAll() { Close(newObjUi->object()); }

}  // namespace ember
