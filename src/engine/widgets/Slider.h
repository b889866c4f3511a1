#pragma once

#include "engine/widgets/Control.h"
#include "engine/widgets/ProgressBar.h"

namespace ember {

/// Lets the player set a progress bar by touching and dragging across the control's width.
class Slider : public Control {
 public:
  using Control::Control;

  Ref<ProgressBar> bar;
  Ref<Object> knob;
  /// The number of places where the value can rest; below 2 for anywhere.
  int steps = 0;
  /// After every change of the value, also by SetValue.
  Action onChange;

  float Value() const { return bar->Value(); }
  void SetValue(float value);
  bool Answers() const override { return true; }

 private:
  void OnPointer(Vec2 pixel) override;
};

}  // namespace ember
