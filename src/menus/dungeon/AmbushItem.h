#pragma once

#include <vector>

#include "ui/Item.h"

namespace ember {

class Label;
class Rig;

/// The row of one ambush: its spoils, and the way in or the time until it is ready again.
class AmbushItem : public Item {
 public:
  Ref<Label> lb_Btn, lb_Title, lb_Soul, lb_Pstone, lb_lock;
  Ref<Rig> machine;
  /// Covers the row, and so keeps presses from its button.
  Ref<Object> lockObj;
  /// All that an open row shows, its button among them; a locked row has only its lock.
  std::vector<Ref<Object>> details;
  /// From 0.
  int myNum = 0;

  void SetUp(int index) override;
  void ClickUpgrade() override;

 private:
  void OnSwitchOn() override;
  void DisplayTime();
};

}  // namespace ember
