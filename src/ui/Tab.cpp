/*
 * Names a tab and shows whether it is chosen. ClickThis does not light the tab itself: the event
 * it raises comes back through Listner, where each listening tab compares the name with its own,
 * so one lights up as another dims.
 */
#include "ui/Tab.h"

#include "core/sound/AudioManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"

namespace ember {

void Tab::SetUp(const std::string& nm, const std::string& title) {
  myName = nm;
  object().name = "tab_" + nm;
  lb_Title->SetText(title);
}

void Tab::ClickThis() {
  audio().EffSound("btn");
  Raise(event_, myName);
}

void Tab::SetOnOff(bool isTrue) {
  widget->alpha = isTrue ? 1 : 0.5f;
  litFace->SetActive(isTrue);
}

}  // namespace ember
