#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Grid;
class Label;

/// The mine window: a row for each mine, and the button that buys auto-mining.
class MineUI : public Component {
 public:
  Ref<Grid> grid;
  Ref<Label> lb_Maintitle, lb_BoardContent, lb_BoardBtn;

  void SetUp();
  void ClickAuto();

 private:
  void OnFrame() override { ViewTime(); }
  void ViewTime();
  static void BuyAutoMining();

  /// What the auto-mining button shows; -1 for its caption.
  int shownSeconds_ = -1;
};

}  // namespace ember
