#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Label;
class Sprite;

/// One sword or soldier of the book, with its lock: a locked sword is not merged, and a locked soldier does not march.
class DrawingItem : public Component {
 public:
  Ref<Sprite> spr_SwordIcon, spr_NorIcon;
  /// A sword's number as the board shows it, or a soldier's grade.
  Ref<Label> lb_Rank;
  /// Shown while it is locked, while it is not, and while it has not been obtained.
  Ref<Object> lockObj, openObj, q_Obj;
  Action myAction;
  bool isSw = false;
  bool isOpen = false;

  /// `sprite` starts with the number: "3_sword", "12_sol".
  void SetUp(bool isSword, bool isObtained, const std::string& sprite, Action action);
  void ClickBtn();
  /// Each is named for the state that it leaves: this one locks.
  void OpenSword() { SetLock(true); }
  void LockSword() { SetLock(false); }

 private:
  /// In the save record; null for a soldier that is not owned.
  bool* SavedLock() const;
  void SetLock(bool isLocked);
  void ShowLock();
  void ShowRank();

  int number_ = 0;
};

}  // namespace ember
