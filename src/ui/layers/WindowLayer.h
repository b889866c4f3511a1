#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ember {

/// A window that belongs to a floor above: the layer shows its object, and then lets it fill itself.
struct HostedWindow {
  Ref<Object> object;
  Action setUp;
};

/// What the four stacked layers share: a backdrop, which is on exactly while the layer is open, and the last window.
/// A window can open by itself over another of its layer; the earlier one then waits behind the backdrop.
class WindowLayer {
 public:
  Ref<Object> myObj;
  Ref<Object> curObj;

  bool IsOpen() const { return myObj->IsOn(); }
  /// The back key: hides the last window without what its own close button would do. False when the layer is closed.
  bool CheckOpen();

 protected:
  void Show(Object& window);
  void Show(const HostedWindow& window);
  /// `window` may be empty.
  void Hide(const Ref<Object>& window);
  /// Hide, with the button's sound.
  void Close(const Ref<Object>& window);

  static bool IsTutorialOver();

 private:
  void Restack();

  /// From the back to the front.
  std::vector<Ref<Object>> shown_;
};

}  // namespace ember
