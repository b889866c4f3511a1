#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Label;
class Panel;

/// A tab of the open menu. It asks for its panel, and lights up only when it hears that the panel shows.
class MItem : public Component {
 public:
  /// Its alpha shows the selection.
  Ref<Panel> widget;
  Ref<Label> lb_Title;
  Ref<Object> newObj;
  /// The face of the selected tab.
  Ref<Object> litFace;
  /// The key of its panel, which also names its object.
  std::string myName;

  void SetUp(const std::string& nm, const std::string& title);
  void ClickThis();
  void SetOnOff(bool isTrue);
  void SetNewObj();
  bool CheckNewObj() const;

 private:
  void OnSwitchOn() override;
  void OnSwitchOff() override;
  void OnPanelShown(Object* sender, const std::string& key);
  void OnPayment(Object* sender, const std::string& word);
};

}  // namespace ember
