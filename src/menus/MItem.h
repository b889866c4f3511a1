#pragma once

#include "ui/Tab.h"

namespace ember {

/// A tab of the open menu. It asks for its panel, and lights up only when it hears that the panel shows.
class MItem : public Tab {
 public:
  MItem() : Tab("UI_Menu") {}

  Ref<Object> newObj;

  void SetUp(const std::string& nm, const std::string& title) override;
  void ClickThis() override;
  void SetOnOff(bool isTrue) override;
  void SetNewObj();
  bool CheckNewObj() const;

 private:
  void OnSwitchOn() override;
  void OnSwitchOff() override;
  void OnPayment(Object* sender, const std::string& word);
};

}  // namespace ember
