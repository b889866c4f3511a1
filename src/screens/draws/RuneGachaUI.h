#pragma once

#include "screens/draws/DrawWindow.h"

namespace ember {

/// The rune draw; a result is a rune's grade.
class RuneGachaUI : public DrawWindow {
 public:
  RuneGachaUI();

  /// The captions of the draw-again buttons under a single result: for gems, and for a ticket.
  Ref<Label> lb_btn_1, lb_btn_2;

 private:
  void OnFirstFrame() override;
  Node Odds() const override;
  const std::string& GradeOf(int result) const override { return Odds()["Grade"][result].Text(); }
  const Picture* PictureOf(int result) const override;
  void Grant(int result) override;
  void CheckNotice() override;
};

}  // namespace ember
