#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Label;
class Sprite;

/// Shows the balance of one mineral, and follows it while switched on.
class MineralItem : public Component {
 public:
  Ref<Sprite> sp;
  Ref<Label> lb_Number;
  int myNum = 0;

  void SetUp(int index);
  void UpdateUI();

 private:
  void OnSwitchOn() override;
  void OnSwitchOff() override;
  void OnPayment(Object* sender, const std::string& key);
  std::string Key() const;
};

}  // namespace ember
