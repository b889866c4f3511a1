/*
 * Puts questions to the player: each opener shows its pop-up, then hands it the texts and the
 * action to run on the answer. The closers differ in what they leave: OnDisableAll clears the
 * pop-ups and the backdrop, DisableSeper only the current pop-up.
 */
#include "ui/layers/UI_P_05.h"

#include "core/sound/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "ui/popups/PopUps.h"

namespace ember {

void UI_P_05::OpenYes(const std::string& cont, Action ac) {
  Show(yesPop->object());
  yesPop->SetUp(cont, std::move(ac));
}

void UI_P_05::OpenCon(const std::string& cont, Action ac) {
  LogInfo("OpenCon");
  Show(conPop->object());
  conPop->SetUp(cont, std::move(ac));
}

void UI_P_05::OpenInfo(const std::string& title, const std::string& cont, const std::string& cont_2, Action ac) {
  Show(infoPop->object());
  infoPop->SetUp(title, cont, cont_2, std::move(ac));
}

void UI_P_05::OpenPay(const std::string& str, const std::string& str2, Action ac) {
  Show(payPop->object());
  payPop->SetUp(str, str2, std::move(ac));
  audio().EffSound("btn");
}

void UI_P_05::CloseCon() {
  Hide(conPop->object());
  // The scene "startSc" closes it without the click.
  if (scenes().ActiveName() != "startSc") audio().EffSound("btn");
}

void UI_P_05::CloseInfo() { Close(infoPop->object()); }

void UI_P_05::OnDisableAll() {
  for (const PopUp* pop : std::initializer_list<PopUp*>{yesPop.Get(), conPop.Get(), infoPop.Get(), payPop.Get()}) {
    // A pop-up whose Ref is empty is passed over, so a scene need not have all four.
    if (pop) pop->SetActive(false);
  }
  myObj->SetActive(false);
}

void UI_P_05::DisableSeper() {
  // Needs a current pop-up: curObj is used without a check.
  curObj->SetActive(false);
  audio().EffSound("btn");
}

}  // namespace ember
