#pragma once

#include "menus/MergeItem.h"

namespace ember {

class Grid;

/// A grade of soldiers: its stats, which of its soldiers are owned, and its merge cards.
class ArmyItem : public MergeItem {
 public:
  ArmyItem() : MergeItem("ReSetArmy", "solmerge") {}

  /// One cell to a soldier; a cell's first child's first child is the portrait.
  Ref<Grid> grid;

 private:
  void UpdateUI() override;
  int& Count() const override;
  bool IsTopGrade() const override { return MyGrade() == "UL"; }
  void GrantNextGrade() override;

  const std::string& MyGrade() const;
};

}  // namespace ember
