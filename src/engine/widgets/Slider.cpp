/*
 * Stores no value of its own: the bar holds it, already clamped, and SetValue moves the knob to
 * match and reports only a real change.
 */
#include "engine/widgets/Slider.h"

#include <cmath>

#include "engine/draw/Placement.h"

namespace ember {

void Slider::SetValue(float value) {
  const float before = Value();
  const auto gaps = static_cast<float>(steps - 1);
  // With 5 steps there are 4 gaps, so 0.6 becomes round(2.4) / 4 = 0.5.
  bar->SetValue(steps < 2 ? value : std::round(value * gaps) / gaps);
  if (knob) knob->localPosition.x = (Value() - 0.5f) * size.x;
  if (Value() != before) RunIfSet(onChange);
}

void Slider::OnPointer(Vec2 pixel) {
  for (const auto& [control, placement] : PlaceControls()) {
    if (control == this) SetValue((placement.toScreen.Inverse() * pixel).x / size.x + 0.5f);
  }
}

}  // namespace ember
