#pragma once

#include "menus/store/PackageRewardItem.h"
#include "ui/Item.h"

namespace ember {

class Button;
class Grid;

/// A package's row: a fixed list of rewards, to be taken once.
class PackageItem : public Item {
 public:
  Ref<Label> lb_Title, lb_Btn;
  /// Of PackageRewardItem cells.
  Ref<Grid> re_Grid;
  Ref<Sprite> icon;
  Ref<Button> btns;

  /// `index` counts from 1.
  void SetUp(int index) override;
  void ClickUpgrade() override { PurchaseItem(); }

 private:
  void UpdateUI() override;
  void DisplayBtn();
  void PurchaseItem();
  bool RemovesAds() const;
  /// Either of the two packages that remove the ads closes both.
  bool IsSuperseded() const;
  bool IsTaken() const;

  std::string myName;
  int number = 0;
};

}  // namespace ember
