/*
 * Gives colliders their shape in the world, tests two shapes for overlap, and enters or removes a
 * collider in Physics as it is switched on or off.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/physics/Physics.h"

namespace ember {

bool Shape::Touches(const Shape& other) const {
  // Each axis counts zero where the boxes overlap. Circles of radius 3 and 2 with centres (3, 4)
  // apart just touch, as 25 <= 25.
  const Vec2 gap = glm::max(glm::abs(centre - other.centre) - halfSize - other.halfSize, 0.f);
  const float reach = radius + other.radius;
  return glm::dot(gap, gap) <= reach * reach;
}

Shape Collider::WorldShape() const {
  const Affine transform = object().WorldTransform();
  const Vec2 scale(glm::length(transform.x), glm::length(transform.y));
  return {transform.origin, size * scale / 2.f, radius * std::max(scale.x, scale.y)};
}

void Collider::OnSwitchOn() { physics().Add(*this); }

void Collider::OnSwitchOff() {
  physics().Remove(*this);
  touched_.clear();
  ++switchOffs_;
}

}  // namespace ember
