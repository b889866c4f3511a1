#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Label;

/// The side menu: the buttons around the field that open the side windows, enter the meter and leave a dungeon.
class TopSubUI : public Component {
 public:
  Ref<Label> lb_Achivement, lb_Drawing, lb_Meter, lb_Present, lb_Option, lb_Mine, lb_Door, lb_Mail;

  void OpenSub(std::string_view nm);

 private:
  void OnCreate() override;
  static void AskToEnterMeter();
  void AskToLeaveDungeon();
};

}  // namespace ember
