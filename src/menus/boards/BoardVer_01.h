#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Label;
class Sprite;

/// The buy board: a title, a text, and a button that runs its panel's action and may show a price.
class BoardVer_01 : public Component {
 public:
  Ref<Label> lb_Title, lb_Content, lb_Btn, lb_Price;
  /// The price is shown and hidden with it.
  Ref<Sprite> spr_Pay;
  Action myAction;

  void SetUp(const std::string& title, const std::string& text, const std::string& button, const std::string& payment,
             const std::string& price, Action action);
  void SetUpPrice(const std::string& price);
  void ClickBtn();
};

}  // namespace ember
