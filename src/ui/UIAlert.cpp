/*
 * Shows a toast that fades over its whole life. SetUp starts the timer and OnFrame runs it down; a
 * new text replaces the old one and starts again at full strength.
 */
#include "ui/UIAlert.h"

#include <algorithm>

#include "engine/time/Clock.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"

namespace ember {

void UIAlert::OnCreate() { widget->SetActive(false); }

void UIAlert::SetUp(const std::string& txt) {
  widget->SetActive(true);
  widget->alpha = 1;
  curTimer = kFadeSeconds;
  lb_Text->SetText(txt);
}

void UIAlert::OnFrame() {
  if (curTimer <= 0) return;
  curTimer -= frameClock().delta;
  // With 0.7 of the 1.4 seconds left, alpha is 0.5; the last step may overshoot zero, hence the
  // floor.
  widget->alpha = std::max(0.f, curTimer / kFadeSeconds);
  if (curTimer <= 0) widget->SetActive(false);
}

}  // namespace ember
