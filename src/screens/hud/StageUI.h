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
  /// For the arrows beside the slider, on which one pixel soon spans several stages.
  void Step(int stages);
  void GoToStage();

 private:
  void OnCreate() override;
  void Select(int stage);
  void Choose(int stage);
};

}  // namespace ember
