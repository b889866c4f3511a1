#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace ember {

class Sprite;

/// Draws the sprites below its object behind those of objects that stand lower on the screen.
class SpriteSorting : public Component {
 public:
  /// Sorts only once.
  bool isStatic = false;
  /// Steps of draw order for a unit of height.
  float rangeFactor = 100;

  void UpdateSortingOrder();

 private:
  void OnCreate() override;
  void OnFirstFrame() override { UpdateSortingOrder(); }
  void OnFrame() override;

  /// Each with the order that it was built with.
  std::vector<std::pair<Ref<Sprite>, int>> sprites_;
};

}  // namespace ember
