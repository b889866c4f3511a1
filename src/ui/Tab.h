#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Label;
class Panel;

/// A tab of a window. A press raises the window's event with the tab's name, and the tab so named lights up.
class Tab : public Component {
 public:
  explicit Tab(std::string event) : event_(std::move(event)) {}

  /// Its alpha shows the selection, as does the lit face.
  Ref<Panel> widget;
  Ref<Object> litFace;
  Ref<Label> lb_Title;
  std::string myName;

  /// The name also names the tab's object.
  virtual void SetUp(const std::string& nm, const std::string& title);
  virtual void ClickThis();
  virtual void SetOnOff(bool isTrue);

 protected:
  void OnSwitchOn() override { Listen(event_, &Tab::Listner); }
  void OnSwitchOff() override { Unlisten(event_, &Tab::Listner); }

 private:
  void Listner(Object* /*sender*/, const std::string& str) { SetOnOff(str == myName); }

  std::string event_;
};

}  // namespace ember
