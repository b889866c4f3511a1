#pragma once

#include "screens/draws/DrawWindow.h"

namespace ember {

/// The rune draw; a result is a rune's grade.
class RuneGachaUI : public DrawWindow {
 public:
  RuneGachaUI();

 private:
  Node Odds() const override;
  const std::string& GradeOf(int result) const override { return Odds()["Grade"][result].Text(); }
  const Picture* PictureOf(int result) const override;
  void Grant(int result) override;
  void CheckNotice() override;
};

}  // namespace ember
