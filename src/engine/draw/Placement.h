#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ember {

class Control;
class Graphic;

/// Where and how a component appears on the screen, with all that is above it in the hierarchy taken in.
struct Placement {
  /// From the component's own pixels.
  Affine toScreen;
  Rect clip = kScreen;
  float alpha = 1;
  int camera = -1;
  int order = 0;

  /// The part of a box that is not clipped away, in screen pixels.
  Rect Visible(const Rect& box) const { return toScreen.Bounds(box).Intersection(clip); }
};

template <class T>
struct Placed {
  T* component;
  Placement placement;
};

/// Every running graphic or control that a camera sees, from the back to the front.
std::vector<Placed<Graphic>> PlaceGraphics();
std::vector<Placed<Control>> PlaceControls();

}  // namespace ember
