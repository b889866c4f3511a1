#include "ui/layers/WindowLayer.h"

#include "core/Core.h"

namespace ember {

bool WindowLayer::CheckOpen() {
  if (!IsOpen()) return false;
  Hide(curObj);
  return true;
}

void WindowLayer::Show(Object& window) {
  curObj = window;
  myObj->SetActive(true);
  window.SetActive(true);
}

void WindowLayer::Show(const HostedWindow& window) {
  Show(*window.object);
  RunIfSet(window.setUp);
}

void WindowLayer::Hide(const Ref<Object>& window) {
  if (window) window->SetActive(false);
  myObj->SetActive(false);
}

void WindowLayer::Close(const Ref<Object>& window) {
  Hide(window);
  audio().EffSound("btn");
}

bool WindowLayer::IsTutorialOver() { return player().baseData.isTutorialEnd; }

}  // namespace ember
