#pragma once

#include <string>

#include "core/lib/SingleTon.h"

namespace ember {

class Label;
class Rig;
class Sprite;

/// The layer under the menu: the figures behind the spirit and zerak boards, and the fade between two stages.
class UI_P_00 : public SingleTon<UI_P_00> {
 public:
  /// Holds the two backdrops.
  Ref<Object> myObj;
  Ref<Rig> spiritAnim;
  Ref<Object> de_Obj;
  Ref<Label> lb_Title;
  Ref<Sprite> backSpr;

  /// Fades to black and back under a title, then runs `action`.
  void OpenTrasition(const std::string& title, Action action = {});
  void OpenSpirit();
  void OpenZerak();
  void CloseAll();
  /// Which of its five looks the spirit has grown into.
  static int GetNumOfSpirit();

 private:
  int myNum = -1;
};

}  // namespace ember
