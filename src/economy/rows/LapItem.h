#pragma once

#include <string>

#include "economy/rows/Lab.h"
#include "engine/data/Node.h"
#include "ui/PricedItem.h"

namespace ember {

/// The row of a lab. It shows the entry that is being studied, and moves on to the next when that reaches its cap.
class LapItem : public PricedItem {
 public:
  explicit LapItem(Lab lab) : lab_(lab) {}

  /// `index` is the lab's CurrentEntry.
  void SetUp(int index) override;
  void ClickUpgrade() override;

 private:
  void UpdateUI() override;
  /// What changes only from entry to entry.
  void SetData();

  Lap& Entry() const { return LabEntries(lab_)[myNum]; }
  Node Row() const;
  bool IsAtMax() const;
  std::string Title() const;
  std::string NextValue() const;
  /// Less the zerak pact's discount.
  std::string GetCurPrice() const;

  Lab lab_;
  int myNum = 0;
};

/// The production lab: the chance that a forged sword starts at a higher number.
struct LapProItem : LapItem {
  LapProItem() : LapItem(Lab::Production) {}
};

/// The compose lab: the chance that a merge skips a number.
struct LapComItem : LapItem {
  LapComItem() : LapItem(Lab::Compose) {}
};

}  // namespace ember
