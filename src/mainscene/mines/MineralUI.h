#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Grid;

/// Lists the balances of all minerals, afresh whenever it is switched on.
class MineralUI : public Component {
 public:
  /// Its first child is a MineralItem.
  Ref<Grid> tr;

  void SetUp();

 private:
  void OnSwitchOn() override { SetUp(); }
};

}  // namespace ember
