#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Grid;
class Label;
class Sprite;

/// One day of the attendance cycle.
class AttItem : public Component {
 public:
  Ref<Label> lb_Day, lb_Number;
  Ref<Sprite> icon;
  /// The marks of a claimed day, and of the next one to claim.
  Ref<Object> checkObj, nextObj;

  void SetUp(bool isGot, const std::string& dayLb, const std::string& num, const std::string& sprite);
};

/// The attendance window: fifteen days of gems, one to be claimed every twelve hours, round and round.
class AttUI : public Component {
 public:
  Ref<Label> lb_Title, lb_SubTitle, lb_SubTitle2, lb_Btn;
  Ref<Button> btn;
  Ref<Grid> grid;

  void SetUp();
  void DisplayTime();
  void ClickAtt();

 private:
  void OnFirstFrame() override { CallEvery(&AttUI::DisplayTime, 1, 1); }
};

}  // namespace ember
