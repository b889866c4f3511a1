#pragma once

#include <array>
#include "screens/draws/DrawWindow.h"

namespace ember {

/// The soldier draw; a result is a soldier's number.
class RulletUI : public DrawWindow {
 public:
  RulletUI();

  /// The soul prizes, as they are shown.
  std::array<std::string, 10> soulnumber;

  void CloseRullet();
  /// Credits the soul of a prize class: "normal", "rare", "special" or "legend".
  void GetSoul(std::string_view classLv, int soulNum);
  void DisplaySoul(int num);

 private:
  Node Odds() const override;
  int ResultOfClass(int drawnClass) const override;
  const std::string& GradeOf(int result) const override;
  const Picture* PictureOf(int result) const override;
  void Grant(int result) override;
  void CheckNotice() override;
  void OnPressed() override;
};

}  // namespace ember
