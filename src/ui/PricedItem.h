#pragma once

#include "ui/Item.h"

namespace ember {

class Button;
class Label;
class Sprite;

/// A row that sells something: an icon, a title, a value line, and a button with a price.
class PricedItem : public Item {
 public:
  Ref<Sprite> icon, paymentIcon;
  Ref<Label> lb_Title, lb_Content, lb_Price, lb_Btn;
  Ref<Button> btn;

 protected:
  /// "Lv.3  Attack", or "Lv.MAX  Attack".
  void ShowTitle(int level, bool isMax, const std::string& name) const;
  /// `payment` is also the name of its sprite.
  void ShowPrice(const std::string& payment, const std::string& price) const;
  /// The sound and the little jump of a purchase.
  void Celebrate() const;
  static void RefusePayment(std::string_view payment);
};

}  // namespace ember
