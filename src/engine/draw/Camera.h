#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/scene/Object.h"

namespace ember {

/// Shows one layer of the world on the screen.
struct Camera {
  std::string layer;
  /// This world point appears at the screen pixel `focus`.
  Vec2 centre{0, 0};
  Vec2 focus = kScreen.Centre();
  float pixelsPerUnit = 1;
  Rect viewport = kScreen;
  /// The layer's objects stand under a canvas, and so are measured in pixels.
  bool usesCanvas = false;

  Affine WorldToScreen() const;
  Vec2 ToScreen(Vec2 worldPoint) const { return WorldToScreen() * worldPoint; }
  Vec2 ToWorld(Vec2 pixel) const { return WorldToScreen().Inverse() * pixel; }
  /// Turns an object without a transform above it into a canvas: its children are placed in screen pixels.
  void MakeCanvas(Object& object) const;
};

/// The cameras, from the back to the front. They outlive scenes.
class Cameras {
 public:
  /// Replaces the camera of the same layer, if there is one.
  Camera& Add(Camera camera);
  /// An Error when the layer has none.
  Camera& Of(std::string_view layer);
  /// -1 when the layer has none.
  int IndexOf(std::string_view layer) const;
  const Camera& At(int index) const { return cameras_[index]; }

 private:
  std::deque<Camera> cameras_;
};

Cameras& cameras();

}  // namespace ember
