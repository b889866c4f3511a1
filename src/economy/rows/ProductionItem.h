#pragma once

#include <string>

#include "ui/PricedItem.h"

namespace ember {

class Control;
struct Production;

/// What the growth table says of one production stat.
struct ProductionStruct {
  std::string stat, paymentType;
  /// 0 for no cap.
  int maxLv = 0;
  std::string operationType, valType, valIncre, priceIncre;
};

/// A row that raises one production stat: a cap, a time or the size of the squad.
class ProductionItem : public PricedItem {
 public:
  /// Lets a drag on the row scroll the list, once the tutorial is over.
  Ref<Control> dragScroll;

  void SetUp(int index) override;
  void ClickUpgrade() override;
  bool CheckPossiblePay() const;
  void CheckButton();

 private:
  void OnSwitchOn() override;
  void UpdateUI() override;

  Production& Track() const;
  bool IsAtMax() const;
  std::string GetNextVal() const;
  /// Once the level has been raised.
  std::string GetNextPrice() const;
  void Buy();

  ProductionStruct st;
  int myNum = 0;
};

}  // namespace ember
