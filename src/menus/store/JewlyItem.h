#pragma once

#include "menus/store/PackageRewardItem.h"
#include "ui/Item.h"

namespace ember {

/// A gem pack's row. A sale and the attendance level add a bonus to its gems.
class JewlyItem : public Item {
 public:
  Ref<Label> lb_Title, lb_Btn;
  Ref<PackageRewardItem> reItem;
  Ref<Sprite> icon;
  /// The sale's badge.
  Ref<Object> bonusIcon;

  void SetUp(int index) override;
  void ClickUpgrade() override { PurchaseItem(); }

 private:
  void UpdateUI() override;
  void PurchaseItem();
  const std::string& Gems() const;
  std::string Bonus() const;

  int number = 0;
};

}  // namespace ember
