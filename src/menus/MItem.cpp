#include "menus/MItem.h"

#include "core/sound/AudioManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "mainscene/InfoManger.h"
#include "mainscene/tutorial/TutorialCon.h"

namespace ember {

void MItem::SetUp(const std::string& nm, const std::string& title) {
  myName = nm;
  object().name = "tab_" + nm;
  lb_Title->SetText(title);
  SetNewObj();
}

void MItem::ClickThis() {
  if (!tutorial().Allows(myName)) return;
  audio().EffSound("btn");
  newObj->SetActive(false);
  Raise("UI_Menu_2", myName);
}

void MItem::SetOnOff(bool isTrue) {
  SetNewObj();
  widget->alpha = isTrue ? 1 : 0.5f;
  litFace->SetActive(isTrue);
}

void MItem::SetNewObj() { newObj->SetActive(CheckNewObj()); }

bool MItem::CheckNewObj() const { return notices().IsTabMarked(myName); }

void MItem::OnSwitchOn() {
  Listen("UI_Menu", &MItem::OnPanelShown);
  Listen("payment", &MItem::OnPayment);
}

void MItem::OnSwitchOff() {
  Unlisten("UI_Menu", &MItem::OnPanelShown);
  Unlisten("payment", &MItem::OnPayment);
}

void MItem::OnPanelShown(Object*, const std::string& key) { SetOnOff(key == myName); }

void MItem::OnPayment(Object*, const std::string& word) {
  if (word == "valchange") SetNewObj();
}

}  // namespace ember
