/*
 * Launch stores a flight and resets the timer, speed and alpha; OnFrame then moves, scales and at
 * last fades the text from those values.
 */
#include "battle/effects/FloatingText.h"

#include "core/lib/Chance.h"
#include "engine/time/Clock.h"
#include "engine/widgets/Label.h"

namespace ember {
namespace {

constexpr float kFastestDrift = 0.5f;
constexpr float kDrag = 3;

}  // namespace

void FloatingText::OnCreate() { tx = object().FindInChildren<Label>(); }

void FloatingText::SetLook(Color color, float fontSize) {
  tx->color = color;
  tx->style.fontSize = fontSize * pixelsPerSize;
}

void FloatingText::Launch(std::string_view text, Vec3 position, const Flight& flight) {
  flight_ = flight;
  disapearTime = flight.seconds;
  moveVector = {qzLib::Lib::GetRanValue(0, kFastestDrift), flight.rise, 0};
  tx->SetText(text);
  tx->color.a = 1;
  object().SetPosition(position);
  if (onLaunch) onLaunch();
}

// Holds at any moment of the flight: what a frame adds to the position, the drag takes from
// moveVector / kDrag. A rise of 0.25 thus ends about 0.083 up.
Vec2 FloatingText::RestingPoint() const { return object().localPosition + moveVector / kDrag; }

void FloatingText::OnFrame() {
  const float delta = frameClock().delta;
  object().localPosition += moveVector * delta;
  moveVector -= moveVector * kDrag * delta;
  const bool swells = disapearTime > flight_.swellsAbove * flight_.seconds;
  object().localScale += (swells ? flight_.swell : -flight_.shrink) * delta;
  disapearTime -= delta;
  if (disapearTime >= 0) return;
  // Starts only when the time is up; a fade of 10 takes a tenth of a second.
  tx->color.a -= flight_.fade * delta;
  if (tx->color.a < 0) SetActive(false);
}

}  // namespace ember
