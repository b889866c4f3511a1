/*
 * Walks the object tree from the root and finds where each enabled graphic or control stands on
 * the screen. Inherit adds an object's own transform, order, layer and panels to what came from
 * above, Adjusted adds what a single graphic changes, and Place converts the result to pixels. The
 * list is then sorted by camera and order.
 */
#include "engine/draw/Placement.h"

#include <algorithm>

#include "engine/draw/Camera.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/World.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Panel.h"

namespace ember {
namespace {

/// What an object hands down to its children.
struct Inheritance {
  Affine toWorld;
  Rect clip = kScreen;
  float alpha = 1;
  // Below zero when no camera shows this branch. Place uses it as an index, so callers check it
  // first.
  int camera = -1;
  int order = 0;

  Placement Place() const {
    const Camera& view = cameras().At(camera);
    // Components draw with y down, but a plain camera's world has y up. At 100 pixels per unit,
    // one component pixel is (0.01, -0.01) units, which the camera turns back into one pixel down.
    // Under a canvas, the canvas object's scale has already done this.
    const Vec2 pixel = view.usesCanvas ? Vec2(1, 1) : Vec2(1, -1) / view.pixelsPerUnit;
    const Affine toScreen = view.WorldToScreen() * toWorld * Affine::Of({0, 0}, 0, pixel);
    return {toScreen, clip.Intersection(view.viewport), alpha, camera, order};
  }
};

Inheritance Inherit(Inheritance from, const Object& object) {
  from.toWorld = from.toWorld * object.LocalTransform();
  from.order += object.order;
  // An unknown layer hides the object's components, yet a child that names a layer with a camera
  // is seen again.
  if (!object.layer.empty()) from.camera = cameras().IndexOf(object.layer);
  for (const auto& component : object.Components()) {
    // Panel is final, and this test is much cheaper than a cast that fails.
    const Component& any = *component;
    if (&typeid(any) != &typeid(Panel) || !any.IsEnabled() || from.camera < 0) continue;
    const auto& panel = static_cast<const Panel&>(any);
    from.alpha *= panel.alpha;
    // Place carries the clip gathered so far, so nested panels can only narrow it. The panel also
    // clips and fades the other components of its own object.
    if (panel.clipSize.x > 0) from.clip = from.Place().Visible(Rect::Around({0, 0}, panel.clipSize));
  }
  return from;
}

Inheritance Adjusted(Inheritance from, const Graphic& graphic) {
  from.order += graphic.material.renderQueue;
  if (!graphic.sortingLayer.empty()) from.camera = cameras().IndexOf(graphic.sortingLayer);
  return from;
}

Inheritance Adjusted(Inheritance from, const Control&) { return from; }

template <class T>
void Gather(const Object& object, const Inheritance& above, std::vector<Placed<T>>& placed) {
  const Inheritance own = Inherit(above, object);
  for (const auto& component : object.Components()) {
    T* wanted = component->IsEnabled() ? dynamic_cast<T*>(component.get()) : nullptr;
    if (!wanted) continue;
    if (const Inheritance seen = Adjusted(own, *wanted); seen.camera >= 0) placed.push_back({wanted, seen.Place()});
  }
  // An inactive child is skipped with everything below it.
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (const Object& child = object.Child(i); child.IsActive()) Gather(child, own, placed);
  }
}

template <class T>
std::vector<Placed<T>> PlaceAll() {
  std::vector<Placed<T>> placed;
  Gather(world().Root(), {}, placed);
  // Stability matters: with equal camera and order, parents stay behind their children and earlier
  // siblings behind later ones.
  std::ranges::stable_sort(placed, {},
                           [](const Placed<T>& one) { return std::pair(one.placement.camera, one.placement.order); });
  return placed;
}

}  // namespace

std::vector<Placed<Graphic>> PlaceGraphics() { return PlaceAll<Graphic>(); }

std::vector<Placed<Control>> PlaceControls() { return PlaceAll<Control>(); }

}  // namespace ember
