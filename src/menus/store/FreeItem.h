#pragma once

#include "core/time/DateTime.h"
#include "menus/store/PackageRewardItem.h"
#include "ui/Item.h"

namespace ember {

class Button;

/// A free gift's row: taken for an ad, and then shut until a deadline on the game clock.
class FreeItem : public Item {
 public:
  Ref<Label> lb_Title, lb_Btn;
  Ref<PackageRewardItem> reItem;
  Ref<Sprite> icon;
  Ref<Button> coll;
  Ref<Object> adMark;

  void SetUp(int index) override;
  void ClickUpgrade() override;

 private:
  void UpdateUI() override;
  void DisplayTime();
  void ShowReady();
  void PurchaseItem();
  DateTime& Deadline() const;

  std::string myName;
  int number = 0;
};

}  // namespace ember
