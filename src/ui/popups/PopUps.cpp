/*
 * Fills the texts of the popups and runs the action behind their buttons. A set-up stores the
 * action through Keep, and a click runs it through RunAction, which does not clear it: a second
 * click runs it again. The two yes buttons also call on the layer UI_P_05.
 */
#include "ui/popups/PopUps.h"

#include "core/JsonManager.h"
#include "core/sound/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/widgets/Label.h"
#include "ui/layers/UI_P_05.h"

namespace ember {

void PopUp::Keep(Action action) {
  if (action) action_ = std::move(action);
}

bool PopUp::RunAction() const {
  const bool hasAction = action_ != nullptr;
  RunIfSet(action_);
  return hasAction;
}

void YesOrNoPop::OnCreate() {
  lb_Yest->SetText(CommonText("yes"));
  lb_NO->SetText(CommonText("no"));
}

void YesOrNoPop::SetUp(const std::string& contents, Action action) {
  LogInfo("SETUP");
  lb_Content->SetText(contents);
  Keep(std::move(action));
}

void YesOrNoPop::ClickYes() {
  audio().EffSound("btn");
  // Without an action the layer is not called, and the click only makes its sound.
  if (RunAction()) UI_P_05::Get().OnDisableAll();
}

void PayPop::SetUp(const std::string& contents, const std::string& price, Action action) {
  lb_Content->SetText(contents);
  lb_Price->SetText(price);
  Keep(std::move(action));
}

void PayPop::ClickYes() {
  audio().EffSound("btn");
  RunAction();
  // Called with or without an action, unlike in YesOrNoPop.
  UI_P_05::Get().OnDisableAll();
}

void ConfirmUIPop::OnCreate() { lb_ok->SetText(CommonText("ok")); }

void ConfirmUIPop::SetUp(const std::string& str, Action ac) {
  Keep(std::move(ac));
  lb_Txt->SetText(str);
}

void ConfirmUIPop::OnClickExc() {
  RunAction();
  audio().EffSound("btn");
}

void InfoPop::SetUp(const std::string& title, const std::string& str, const std::string& str2, Action ac) {
  ConfirmUIPop::SetUp(str, std::move(ac));
  lb_Txt_2->SetText(str2);
  lb_Title->SetText(title);
}

// Hides the base's method and does not override it: a call through a ConfirmUIPop reference runs
// the base's, with the sound after the action.
void InfoPop::OnClickExc() {
  audio().EffSound("btn");
  RunAction();
}

void MainPop::Open(const std::string& str, Action ac) {
  backObj->SetActive(true);
  lb_Title->SetText(str);
  Keep(std::move(ac));
}

void MainPop::ClickAc() {
  audio().EffSound("btn");
  RunAction();
}

}  // namespace ember
