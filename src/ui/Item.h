#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// A row of a menu panel. It hears "ev_UIItem" exactly while it is shown, and is set up anew for each entry it shows.
class Item : public Component {
 public:
  virtual void SetUp(int index) = 0;
  /// The action of the row's main button; a row without one leaves this be.
  virtual void ClickUpgrade() {}

 protected:
  void OnSwitchOn() override { Listen("ev_UIItem", &Item::Listner); }
  void OnSwitchOff() override { Unlisten("ev_UIItem", &Item::Listner); }

  virtual void Listner(Object* /*sender*/, const std::string& /*word*/) {}
  /// Redraws the row from the save record.
  virtual void UpdateUI() {}
};

}  // namespace ember
