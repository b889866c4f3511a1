#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace ember {

class Control;

/// Keeps the ring on the tutorial's target, and covers the rest of the screen so that no stray tap can close the
/// window that it points into. Its object stands at the screen's top left corner.
class TutorialPointer : public Component {
 public:
  /// The control that a target name stands for, or null. Asked at every frame, as rows are built late.
  std::function<Control*(std::string_view target)> findTarget;
  /// Is told the target's box in screen pixels.
  std::function<void(Rect box)> onPlace;
  Ref<Object> circleObj;
  /// Above, below, left and right of the target; each has a Sprite that shades it.
  std::array<Ref<Control>, 4> covers;

  void PointAt(std::string target);
  void Hide() { SetActive(false); }

 private:
  void OnAnimate() override { Follow(); }
  void Follow();
  void CoverAllBut(Rect hole);

  std::string target_;
};

}  // namespace ember
