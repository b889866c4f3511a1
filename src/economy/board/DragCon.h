#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/Control.h"

namespace ember {

class SwordFunc;

/// Drags a piece that lies under the battle camera rather than on the board. Only the first three swords merge so.
class DragCon : public Control {
 public:
  explicit DragCon(Vec2 boxSize);

  // Event handlers: while one object is selected, or once the stage is over, no other can be dragged.
  void CheckSelectEvent(Object* obj, const std::string& /*param*/) { isDrag = isDrag && obj == &object(); }
  void FinishSelectEvent(Object* /*obj*/, const std::string& /*param*/) { isDrag = true; }
  void FinishStage(Object* /*obj*/, const std::string& /*param*/) { isDrag = false; }

  void MergeSword(SwordFunc& sw);
  /// Spins the object five times.
  void MoveToPoint();
  /// Does not check that the text is digits.
  static int IntParseFast(std::string_view value);

 private:
  void OnPointer(Vec2 pixel) override;
  void Lift();
  void Drop();

  bool isDrag = true;
  bool isLifted_ = false;
};

}  // namespace ember
