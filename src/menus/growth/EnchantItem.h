#pragma once

#include "engine/data/Node.h"
#include "ui/PricedItem.h"

namespace ember {

struct Enchant;

/// A row that raises one enchantment. It buys at the press, and the three basic stats go on buying while it is held.
class EnchantItem : public PricedItem {
 public:
  /// Marks the percentage rows.
  Ref<Object> plusIcon;

  void SetUp(int index) override;
  void ClickUpgrade() override;
  void OnPressing(bool press);
  bool CheckPossiblePay() const;

 private:
  void OnSwitchOn() override;
  void OnSwitchOff() override;
  void UpdateUI() override;

  void Buy();
  void RaiseLevel();
  bool IsMax() const;
  Enchant& Track() const;
  const std::string& Stat() const { return entry_["stat"].Text(); }
  const std::string& Payment() const { return entry_["payment"].Text(); }

  Node entry_;
  int myNum = 0;
  bool isPressing = false;
};

}  // namespace ember
