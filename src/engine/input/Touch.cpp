/*
 * Finds the controls under a pixel and carries one touch from press to release. Press remembers
 * the topmost control and the list around it, Move either feeds the control or, past the
 * threshold, drags the list, and Release settles whether it was a click. Both are held by Ref, and
 * are tested again before later use.
 */
#include "engine/input/Touch.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/draw/Placement.h"
#include "engine/widgets/ScrollView.h"

namespace ember {
namespace {

/// A touch that has moved this many pixels up or down is a drag of its list.
constexpr float kDragThreshold = 12;
constexpr float kPixelsPerNotch = 84;

Control* TopmostAt(Vec2 pixel) {
  const std::vector<Control*> controls = ControlsAt(pixel);
  return controls.empty() ? nullptr : controls.front();
}

ScrollView* ListAround(const Control* control) {
  for (Object* object = control ? &control->object() : nullptr; object; object = object->Parent()) {
    // The nearest ScrollView decides: when it is disabled or does not scroll, no outer list takes
    // its place.
    if (auto* list = object->Find<ScrollView>()) return list->IsEnabled() && list->scrollsList ? list : nullptr;
    if (const auto* holder = object->Find<Control>(); holder && !holder->scrollsList) break;
  }
  return nullptr;
}

}  // namespace

std::vector<Control*> ControlsAt(Vec2 pixel) {
  std::vector<Control*> hits;
  for (const auto& [control, placement] : PlaceControls()) {
    const Rect box = placement.Visible(control->Box());
    // Controls arrive from back to front, so inserting at the front puts the topmost first.
    if (!box.IsEmpty() && box.Contains(pixel)) hits.insert(hits.begin(), control);
  }
  return hits;
}

void Touch::Press(Vec2 at) {
  Control* control = TopmostAt(at);
  pressed_ = control;
  list_ = ListAround(control);
  last_ = at;
  isScrolling_ = false;
  if (list_) list_->Grab();
  if (!control) return;
  control->OnHold(true);
  Guarded([&] {
    control->OnPointer(at);
    // Calling a copy keeps the handler alive even if it replaces onPress while it runs.
    if (const auto onPress = control->onPress) onPress(true);
  });
}

void Touch::Move(Vec2 to) {
  // Until scrolling starts, last_ stays at the press. Pressed at y 300, a move to 308 does nothing
  // to the list, and one to 313 starts the drag with -13, so the list catches up with the finger.
  // A list without range leaves the touch to the control.
  if (list_ && !isScrolling_ && std::abs(to.y - last_.y) > kDragThreshold && list_->Range() > 0) {
    isScrolling_ = true;
    if (pressed_) pressed_->OnHold(false);
  }
  if (isScrolling_) {
    if (list_) list_->Drag(std::exchange(last_, to).y - to.y);
  } else if (pressed_ && pressed_->IsRunning()) {
    Guarded([&] { pressed_->OnPointer(to); });
  }
}

void Touch::Release(Vec2 at, bool mayClick) {
  // The touch's state is cleared before any handler runs, so that a handler which cancels input
  // finds no touch to release twice.
  if (const Ref<ScrollView> list = std::exchange(list_, nullptr)) list->LetGo();
  Control* control = std::exchange(pressed_, nullptr).Get();
  const bool wasScrolling = std::exchange(isScrolling_, false);
  if (!control) return;
  // Judged at full size: a press on the very edge of a button is still on it when the button has sunk.
  control->OnHold(false);
  // This is decided before onPress is told, because that handler may move or cover the control.
  const bool isClick = mayClick && !wasScrolling && control->onClick && TopmostAt(at) == control;
  if (const auto onPress = control->onPress) Guarded([&] { onPress(false); });
  if (isClick) Guarded([&] { RunIfSet(control->onClick); });
}

void Touch::Wheel(Vec2 at, float notches) {
  // Two notches forward lower the offset by 168 pixels.
  if (ScrollView* list = ListAround(TopmostAt(at))) list->ScrollTo(list->Offset() - notches * kPixelsPerNotch);
}

}  // namespace ember
