#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Label;
class Sprite;

/// The mail: shows the present that the cloud announces, and grants each present number once.
class DailyPresentUI : public Component {
 public:
  Ref<Label> lb_Title, lb_Cation, lb_Number, lb_Btn;
  Ref<Sprite> iconSpr;

  void SetUp();
  void ClickGetBtn();

 private:
  void OnCreate() override;
};

}  // namespace ember
