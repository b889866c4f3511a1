#pragma once

#include "engine/scene/Component.h"

namespace ember {

class BoardLayout;
class BoardVer_01;
class BoardVer_02;

/// The header above a panel's rows. Each of its eight layouts is a child; a SetUpVer shows and fills one of them.
class BoardUI : public Component {
 public:
  Ref<BoardVer_01> ver_01;
  Ref<BoardVer_02> ver_02;
  /// Spirit, zerak, hero, angel, mileage and minerals.
  Ref<BoardLayout> ver_03, ver_04, ver_05, ver_06, ver_07, ver_08;

  void DisableAll();
  /// A text with a button. An empty `payment` shows no price; a price of "MAX" shows as it is.
  void SetUpVer_01(const std::string& title, const std::string& text, const std::string& button,
                   const std::string& payment, const std::string& price, Action action);
  void SetUpVer_02(const std::string& title, const std::string& text);
  void SetUpVer_03() { Show(*ver_03); }
  void SetUpVer_04() { Show(*ver_04); }
  void SetUpVer_05() { Show(*ver_05); }
  void SetUpVer_06() { Show(*ver_06); }
  void SetUpVer_07() { Show(*ver_07); }
  void SetUpVer_08() { Show(*ver_08); }
  /// Writes the price unshortened.
  void SetUp_ver_01_price(const std::string& price);

 private:
  static void Show(BoardLayout& layout);
};

}  // namespace ember
