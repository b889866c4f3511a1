#pragma once

#include "engine/draw/Material.h"
#include "engine/scene/Component.h"

namespace ember {

class Painter;

/// A component that is drawn. It draws in pixels about its object's origin, with y down, under any camera.
class Graphic : public Component {
 public:
  Color color = kWhite;
  Material material;
  /// The camera that draws this graphic, when not the one of its object's layer.
  std::string sortingLayer;

  /// Must leave the game as it is: a game runs the same whether it is drawn or not.
  virtual void Draw(Painter& painter) = 0;
  /// The box that it takes up, for lists and tools.
  virtual Rect Box() const { return {}; }
};

}  // namespace ember
