#pragma once

#include "engine/widgets/Control.h"

namespace ember {

/// A window on a taller list, moved by drag, fling and wheel. A Panel on the same object does the clipping.
class ScrollView : public Control {
 public:
  using Control::Control;

  /// A child whose origin is the top centre of the list; the list ends with the lowest graphic below it.
  Ref<Object> content;

  void ResetPosition() { ScrollTo(0); }
  /// Pixels from the start of the list; held within Range.
  void ScrollTo(float offset);
  float Offset() const { return offset_; }
  float Range() const;

 private:
  friend class Touch;

  void Grab();
  void Drag(float pixels);
  void LetGo() { isHeld_ = false; }
  void OnFrame() override;
  void OnSwitchOff() override { speed_ = 0; }
  void Show(float offset);

  float offset_ = 0;
  float offsetLastFrame_ = 0;
  /// Pixels a second.
  float speed_ = 0;
  bool isHeld_ = false;
};

}  // namespace ember
