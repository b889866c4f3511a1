#pragma once

#include "bot/Chore.h"

namespace ember {

/// Spends the missions' tickets on soldiers and runes, and merges the spare copies.
class Recruiter : public Chore {
 public:
  explicit Recruiter(Navigator& navigator) : Chore(navigator, "the draws", 60) {}

 private:
  void Tend() override;
  /// `panel` has a row for each grade; `copies` tells how many are spare.
  void MergeCopies(const Place& panel, int grades, const std::function<int(int grade)>& copies);
  void SpendTickets(const Place& panel, int tickets, bool isEager);
};

}  // namespace ember
