#pragma once

#include "battle/units/FoeObj.h"

namespace ember {

/// An enemy of the normal stage, where it drops gold, or of an ambush.
class EnemyObj : public FoeObj {
 public:
  EnemyObj() : FoeObj("_mon_") {}

  void ChangeState(STATE ss) override;

 private:
  void Swing(float speed) override;
  void DropGold();
};

}  // namespace ember
