#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Label;
class Slider;

/// The stage picker: moves the normal stage to any stage up to the best one.
class StageUI : public Component {
 public:
  Ref<Slider> sldier;
  Ref<Label> lb_Stage, lb_Title, lb_Move;
  /// The stage under the slider.
  int curVal = 1;

  void SetUp() { SetSldier(); }
  void SetSldier();
  void ValueChangeSldier();
  void GoToStage();

 private:
  void OnCreate() override;
  void Choose(int stage);
};

}  // namespace ember
