/*
 * Turns a control, or the end of its path, into a tap at the centre of its visible box. The path
 * overload picks a control and hands it to the other, which scrolls by real drags and then taps.
 * ScrollTo may give up without a word, so the caller tests again whether the control is reached
 * and raises the Error. Boxes are looked up anew after each drag, because frames have run and
 * things have moved.
 */
#include "harness/TapOn.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/Placement.h"
#include "engine/widgets/ScrollView.h"

namespace ember {
namespace {

// A bound for lists that keep moving without ever bringing the control into reach.
constexpr int kMostDrags = 200;
/// Of the list's height.
constexpr float kLongestDrag = 0.8f;
/// Anything shorter might count as a click.
constexpr float kShortestDrag = 40;

Placement PlacementOf(const Control& control) {
  for (const auto& [placed, placement] : PlaceControls()) {
    if (placed == &control) return placement;
  }
  // Reaches the callers of VisibleBox and IsReached too, so neither can be asked about a control
  // that is not placed.
  throw Error(control.object().Path() + " is switched off or disabled");
}

Rect VisibleBox(const Control& control) { return PlacementOf(control).Visible(control.Box()); }

bool IsReached(const Control& control) {
  const Rect box = VisibleBox(control);
  return !box.IsEmpty() && TopControlAt(box.Centre()) == &control;
}

/// The list around a control, if a drag would get through to it.
ScrollView* OpenListAround(const Control& control) {
  auto* list = control.object().FindInParents<ScrollView>();
  // Probes the centre of the list, where ScrollTo's drags are centred. If a window lies over it,
  // or another list inside it takes the touch, the answer is null.
  const Control* top = list && list->IsRunning() ? TopControlAt(VisibleBox(*list).Centre()) : nullptr;
  return top && top->object().FindInParents<ScrollView>() == list ? list : nullptr;
}

void ScrollTo(Driver& driver, const Ref<Control>& control) {
  const Ref<ScrollView> list = OpenListAround(*control);
  for (int drags = 0; list && !IsReached(*control) && drags < kMostDrags; ++drags) {
    const Rect view = VisibleBox(*list);
    // How far the content has to move to bring the control to the middle. With the middle at 400,
    // the control at 1000 and a height of 500, that is -600, cut to -400: the drag runs from 600
    // to 200.
    const float wanted = view.Centre().y - PlacementOf(*control).toScreen.origin.y;
    if (std::abs(wanted) < kShortestDrag) return;
    const Vec2 half(0, std::clamp(wanted, -view.h * kLongestDrag, view.h * kLongestDrag) / 2);
    const float before = list->Offset();
    driver.Drag(view.Centre() - half, view.Centre() + half);
    // A drag that moved nothing means the list is at its end, and more would not help.
    if (list->Offset() == before) return;
  }
}

std::vector<Control*> ControlsEndingIn(std::string_view pathSuffix) {
  std::vector<Control*> controls;
  for (const auto& [control, placement] : PlaceControls()) {
    if (PathEndsWith(control->object().Path(), pathSuffix)) controls.push_back(control);
  }
  return controls;
}

Control& EasiestOf(const std::vector<Control*>& controls) {
  // Prefers a control that a tap reaches now, then one whose list can be dragged. Failing both it
  // takes the first, so that TapOn can say what is in the way; `controls` must not be empty.
  auto found = std::ranges::find_if(controls, [](const Control* control) { return IsReached(*control); });
  if (found == controls.end()) found = std::ranges::find_if(controls, [](auto* one) { return OpenListAround(*one); });
  return found == controls.end() ? *controls.front() : **found;
}

}  // namespace

void TapOn(Driver& driver, Control& control) {
  const Ref<Control> target = control;
  ScrollTo(driver, target);
  const Rect box = VisibleBox(*target);
  if (IsReached(*target)) return driver.Tap(box.Centre());
  const Control* cover = box.IsEmpty() ? nullptr : TopControlAt(box.Centre());
  throw Error(target->object().Path() + (cover ? " is covered by " + cover->object().Path() : " is out of sight"));
}

void TapOn(Driver& driver, std::string_view pathSuffix, std::optional<int> nth) {
  const std::vector<Control*> controls = ControlsEndingIn(pathSuffix);
  // Without `nth` this asks for at least one match, which EasiestOf needs. A negative `nth` turns
  // into a huge number and ends here as well.
  if (static_cast<std::size_t>(nth.value_or(0)) >= controls.size()) {
    throw Error(std::to_string(controls.size()) + " enabled controls have a path that ends in " +
                std::string(pathSuffix));
  }
  TapOn(driver, nth ? *controls[*nth] : EasiestOf(controls));
}

}  // namespace ember
