#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// A layout of the board that fills itself from the save record. It hears "ev_UIItem" exactly while it is shown.
class BoardLayout : public Component {
 public:
  virtual void SetUp() = 0;

 protected:
  void OnSwitchOn() override { Listen("ev_UIItem", &BoardLayout::Listner); }
  void OnSwitchOff() override { Unlisten("ev_UIItem", &BoardLayout::Listner); }
  virtual void Listner(Object* /*sender*/, const std::string& /*word*/) {}
};

}  // namespace ember
