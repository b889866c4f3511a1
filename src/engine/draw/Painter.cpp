/*
 * Turns what graphics draw into a frame's list of items in screen pixels. PaintWorld empties the
 * list and gives each placed graphic, from back to front, a painter of its own. Each Draw applies
 * the placement's transform and ends in NewItem, which alone decides whether an item is added.
 */
#include "engine/draw/Painter.h"

#include <glm/common.hpp>

#include "engine/base/Log.h"
#include "engine/draw/Graphic.h"

namespace ember {

Painter::Painter(DrawList& list, const Placement& placement, Color color)
    : list_(list), placement_(placement), color_(color.WithAlpha(color.a * placement.alpha)) {}

// Null means that nothing was added. Use the pointer at once: the next item may make the list move
// its storage.
DrawItem* Painter::NewItem(const Rect& bounds, Color color) {
  color = color * color_;
  if (color.a <= 0 || bounds.Intersection(placement_.clip).IsEmpty()) return nullptr;
  return &list_.emplace_back(DrawItem{.color = color, .clip = placement_.clip, .bounds = bounds});
}

void Painter::Draw(const Picture& picture, const Affine& transform, Color color, Blend blend) {
  // The texture coordinates cover only the ink, so the quad must too. Stretching them over the
  // whole box would enlarge a trimmed sprite.
  const Rect ink{picture.inkLeft, picture.inkTop, picture.inkWidth, picture.inkHeight};
  Draw(DrawQuad{picture.page,
                {transform * Vec2(ink.x, ink.y), transform * Vec2(ink.Right(), ink.y),
                 transform * Vec2(ink.Right(), ink.Bottom()), transform * Vec2(ink.x, ink.Bottom())},
                {Vec2(picture.u0, picture.v0), Vec2(picture.u1, picture.v0), Vec2(picture.u1, picture.v1),
                 Vec2(picture.u0, picture.v1)},
                blend},
       color);
}

void Painter::Draw(DrawQuad quad, Color color) {
  for (Vec2& corner : quad.corners) corner = placement_.toScreen * corner;
  const auto& [a, b, c, d] = quad.corners;
  // All four corners count, since a turn or a mirroring can make any of them the leftmost or the
  // topmost.
  const Vec2 low = glm::min(glm::min(a, b), glm::min(c, d));
  const Vec2 high = glm::max(glm::max(a, b), glm::max(c, d));
  if (DrawItem* item = NewItem({low.x, low.y, high.x - low.x, high.y - low.y}, color)) item->quad = quad;
}

void Painter::Draw(DrawText text, const Rect& box) {
  text.toScreen = placement_.toScreen * text.toScreen;
  // White leaves the painter's own colour unchanged in the product.
  if (DrawItem* item = NewItem(text.toScreen.Bounds(box), kWhite)) item->text = text;
}

void PaintWorld(DrawList& list) {
  list.clear();
  for (const Placed<Graphic>& placed : PlaceGraphics()) {
    Graphic& graphic = *placed.component;
    Painter painter(list, placed.placement, graphic.color * graphic.material.tint);
    Guarded([&] { graphic.Draw(painter); });
  }
}

}  // namespace ember
