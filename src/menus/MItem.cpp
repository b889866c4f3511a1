/*
 * Answers a press by raising the tab's name on "UI_Menu_2", and keeps its new mark in step with
 * notices(), which is asked again at set-up, at each SetOnOff and at each "valchange" payment
 * heard.
 */
#include "menus/MItem.h"

#include "core/sound/AudioManager.h"
#include "mainscene/InfoManger.h"
#include "mainscene/tutorial/TutorialCon.h"

namespace ember {

void MItem::SetUp(const std::string& nm, const std::string& title) {
  Tab::SetUp(nm, title);
  SetNewObj();
}

void MItem::ClickThis() {
  if (!tutorial().Allows(myName)) return;
  audio().EffSound("btn");
  // Hidden at once, but the next SetNewObj shows it again if the tab is still marked.
  newObj->SetActive(false);
  Raise("UI_Menu_2", myName);
}

void MItem::SetOnOff(bool isTrue) {
  Tab::SetOnOff(isTrue);
  SetNewObj();
}

void MItem::SetNewObj() { newObj->SetActive(CheckNewObj()); }

bool MItem::CheckNewObj() const { return notices().IsTabMarked(myName); }

void MItem::OnSwitchOn() {
  Tab::OnSwitchOn();
  Listen("payment", &MItem::OnPayment);
}

void MItem::OnSwitchOff() {
  Tab::OnSwitchOff();
  Unlisten("payment", &MItem::OnPayment);
}

void MItem::OnPayment(Object*, const std::string& word) {
  if (word == "valchange") SetNewObj();
}

}  // namespace ember
