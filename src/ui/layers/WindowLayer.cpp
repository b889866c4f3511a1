#include "ui/layers/WindowLayer.h"

#include <utility>

#include "core/Core.h"

namespace ember {
namespace {

/// Leaves room for what a window lifts above itself.
constexpr int kOrdersPerWindow = 100;

}  // namespace

bool WindowLayer::CheckOpen() {
  if (!IsOpen()) return false;
  Hide(curObj);
  return true;
}

void WindowLayer::Show(Object& window) {
  std::erase_if(shown_, [&](const Ref<Object>& earlier) { return earlier.Get() == &window; });
  shown_.emplace_back(window);
  window.SetActive(true);
  Restack();
}

void WindowLayer::Show(const HostedWindow& window) {
  Show(*window.object);
  RunIfSet(window.setUp);
}

void WindowLayer::Hide(const Ref<Object>& window) {
  if (window) window->SetActive(false);
  Restack();
}

void WindowLayer::Restack() {
  std::erase_if(shown_, [](const Ref<Object>& window) { return !window || !window->IsOn(); });
  myObj->SetActive(!shown_.empty());
  int order = 0;
  for (const Ref<Object>& window : shown_) {
    // As the layer's first child, the backdrop lies just behind a window of its own order.
    myObj->order = window->order = std::exchange(order, order + kOrdersPerWindow);
    curObj = window;
  }
}

void WindowLayer::Close(const Ref<Object>& window) {
  Hide(window);
  audio().EffSound("btn");
}

bool WindowLayer::IsTutorialOver() { return player().baseData.isTutorialEnd; }

}  // namespace ember
