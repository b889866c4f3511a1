#pragma once

#include "engine/widgets/Control.h"

namespace ember {

class SwordFunc;

/// A piece's touch box: the piece follows the pointer while it is held, and merges with a twin that it is dropped on.
class DragUI : public Control {
 public:
  explicit DragUI(Vec2 boxSize);

  Ref<SwordFunc> mySword;
  /// Reserved: new, or on its way to a merge. Such a piece can be neither dragged nor merged.
  bool isSelectedMerge = true;

  void OnPress(bool isMouseDown);
  void MergeSword(SwordFunc& sw);

 private:
  void OnSwitchOff() override { LetGo(); }
  Routine FollowPointer();
  void LetGo();
  void Drop();

  /// A piece that is merged while it is held gets its release later, perhaps when it is already another piece.
  bool isHeld_ = false;
};

}  // namespace ember
