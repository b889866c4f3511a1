/*
 * Converts between the world, with y up, and the screen, with y down, and keeps one camera per
 * layer. A camera's index is also its depth, so a replacement takes over the old one's place.
 */
#include "engine/draw/Camera.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace ember {

Affine Camera::WorldToScreen() const {
  const Vec2 scale(pixelsPerUnit, -pixelsPerUnit);
  // With centre (2, 1), focus (100, 100) and 10 pixels per unit the origin is (80, 110), and the
  // centre lands on (80 + 20, 110 - 10), the focus.
  return Affine::Of(focus - centre * scale, 0, scale);
}

void Camera::MakeCanvas(Object& object) const {
  object.layer = layer;
  object.localPosition = Vec3(ToWorld({0, 0}), 0);
  object.localScale = Vec2(1, -1) / pixelsPerUnit;
}

Camera& Cameras::Add(Camera camera) {
  const int index = IndexOf(camera.layer);
  return index < 0 ? cameras_.emplace_back(std::move(camera)) : cameras_[index] = std::move(camera);
}

Camera& Cameras::Of(std::string_view layer) {
  const int index = IndexOf(layer);
  if (index < 0) throw Error("no camera shows the layer \"" + std::string(layer) + "\"");
  return cameras_[index];
}

int Cameras::IndexOf(std::string_view layer) const {
  const auto found = std::ranges::find(cameras_, layer, &Camera::layer);
  return found == cameras_.end() ? -1 : static_cast<int>(found - cameras_.begin());
}

}  // namespace ember
