#pragma once

#include "engine/data/Node.h"
#include "ui/PricedItem.h"

namespace ember {

struct Sword;

/// A row that amplifies one sword number. Levels come in tiers of ten, each paid in its own mineral at a rising price.
class AmpItem : public PricedItem {
 public:
  Ref<Label> lb_Retun;

  void SetUp(int index) override;
  /// Relies on its button being disabled at the last level.
  void ClickUpgrade() override;
  bool CheckPossiblePay() const;
  /// Offers to take the sword back to level 1 for half of the minerals spent on it.
  void GetBackTheMineral();
  /// The mineral in which the sword's next level is paid.
  static std::string GetPaymentType(const Sword& sword);

 private:
  void Listner(Object* sender, const std::string& word) override;
  void UpdateUI() override;

  void CheckButton();
  void Refund();
  bool IsAtLastLevel() const;
  bool HasMinerals() const;
  /// Of the next level, once the sword has been raised and still holds the price just paid.
  std::string GetPrice() const;
  std::string GetNextVal() const;
  Node Entry() const;
  Sword& MySword() const;

  int myNum = 0;
};

}  // namespace ember
