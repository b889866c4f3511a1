#pragma once

#include "core/lib/Enums.h"
#include "engine/scene/Component.h"

namespace ember {

class Button;
class Label;
class Rig;

/// The prison's gate: shows the floor with its spoils and the cool-down, and leads to it or to the floor below.
class PrisonUI : public Component {
 public:
  static constexpr const char* kResetPrice = "250";

  Ref<Label> lb_Jem, lb_Dstone, lb_Title, lb_Btn, lb_MaeBtn, lb_Init;
  Ref<Button> maeBtn;
  Ref<Rig> inmate;

  void SetUp();
  void ClickPrison() { AskToEnter(STAGETYPE::PRISON); }
  void ClickMaePrison() { AskToEnter(STAGETYPE::PRISONMAE); }
  /// Back to the first floor, for gems. The next floor's price stays as it is.
  void InitPrison();

 private:
  static void AskToEnter(STAGETYPE type);
  void UpdateUI();
  void CheckBtn();
  void DisplayTime();
};

}  // namespace ember
