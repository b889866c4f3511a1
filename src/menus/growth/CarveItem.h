#pragma once

#include "ui/PricedItem.h"

namespace ember {

/// A row that sells a random carve for one sword number. The record changes only when the compare window says so.
class CarveItem : public PricedItem {
 public:
  void SetUp(int index) override;
  void ClickUpgrade() override;

 private:
  void UpdateUI() override;

  int myNum = 0;
};

}  // namespace ember
