#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Grid;
class Label;
class ScrollView;

/// A present that comes with the game: some gems, once.
class PresentItem : public Component {
 public:
  Ref<Label> lb_Title, lb_Reward, lb_btn;
  Ref<Button> btn;

  void SetUp(int inde);
  void GetReward();

 private:
  void SetUI();

  int myNum = 0;
};

/// The list of presents.
class PresentUI : public Component {
 public:
  Ref<Grid> grid;
  Ref<ScrollView> scoll;
  Ref<Label> lb_Title;

  void SetUp();
};

}  // namespace ember
