/*
 * Geometry of the plane: steps between points, overlaps of boxes, and transforms held as two axes
 * and an origin.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>

namespace ember {

Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  const float distance = glm::distance(from, to);
  // Zero distance needs its own test: a negative step fails the first one and would then divide by
  // zero.
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

Rect Rect::Intersection(const Rect& other) const {
  const float left = std::max(x, other.x);
  const float top = std::max(y, other.y);
  // Boxes apart give a negative size, which IsEmpty reports: 0 to 10 and 20 to 30 give w = -10.
  return {left, top, std::min(Right(), other.Right()) - left, std::min(Bottom(), other.Bottom()) - top};
}

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cosine = std::cos(degrees * kPi / 180);
  const float sine = std::sin(degrees * kPi / 180);
  return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Affine Affine::Inverse() const {
  const float determinant = x.x * y.y - x.y * y.x;
  if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, {0, 0}};
  // The inverse's origin is still zero here, so this applies its axes alone.
  inverse.origin = inverse * -origin;
  return inverse;
}

Rect Affine::Bounds(const Rect& box) const {
  // Absolute values reach the farthest corners: a quarter turn makes a 4 by 2 box 2 by 4.
  const Vec2 size(std::abs(x.x) * box.w + std::abs(y.x) * box.h, std::abs(x.y) * box.w + std::abs(y.y) * box.h);
  return Rect::Around(*this * box.Centre(), size);
}

}  // namespace ember
