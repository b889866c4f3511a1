#pragma once

#include "engine/scene/Component.h"

// Components that adjust their object to the device, for scenes that are not laid out on the reference picture.
namespace ember {

/// Narrows the viewport of its object's camera to a shape, leaving bars.
class CameraControllAspect : public Component {
 public:
  float widthAspect = 16;
  float heightAspect = 9;
  /// The camera's layer; when empty, the object's own.
  std::string camera;

 private:
  void OnFirstFrame() override;
};

/// Scales its object by how much wider than 9:16 the screen is.
class ScaleByResolution : public Component {
 private:
  void OnCreate() override;
};

/// Gives the graphics of its object's children one place in the draw order.
class RenderingQue : public Component {
 public:
  int renderQueNumber = 0;

 private:
  void OnFirstFrame() override;
};

}  // namespace ember
