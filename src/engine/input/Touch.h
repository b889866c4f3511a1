#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace ember {

class Control;
class ScrollView;

/// Every enabled control under a screen pixel, the topmost first.
std::vector<Control*> ControlsAt(Vec2 pixel);

/// Follows one touch from press to release, and decides whether it is a click or a drag of a list.
class Touch {
 public:
  void Press(Vec2 at);
  void Move(Vec2 to);
  void Release(Vec2 at, bool mayClick);
  static void Wheel(Vec2 at, float notches);

 private:
  Ref<Control> pressed_;
  Ref<ScrollView> list_;
  Vec2 last_{0, 0};
  bool isScrolling_ = false;
};

}  // namespace ember
