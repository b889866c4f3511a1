#pragma once

#include "engine/data/Node.h"
#include "engine/scene/Component.h"

namespace ember {

class GachaInfo;
class Label;
class Sprite;

/// The row of a product that costs mileage: a high-class soldier, gold, or a random amount of a currency.
class MileItem : public Component {
 public:
  Ref<Label> lb_Title, lb_SubTitle, lb_Btn, lb_Price;
  Ref<Sprite> icon, rewardIcon;
  Ref<GachaInfo> gaInfo;

  void SetUp(int productIndex);
  void ClickPurchase();

 private:
  void ShowUI();
  Node Product() const;
  /// False, after saying so, when the mileage is short.
  bool RequirePrice() const;
  void Confirm();
  void Recruit(int num, const std::string& grade);
  /// The extra card that comes with a soldier bought here.
  static void AddData(int num);

  int index = 0;
};

}  // namespace ember
