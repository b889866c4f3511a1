#pragma once

#include "ui/popups/PopUps.h"

namespace ember {

class Sprite;

/// The notice of a new sword or relic.
class NewObjUI : public PopUp {
 public:
  Ref<Label> lb_Title, lb_Name, lb_Content;
  Ref<Sprite> spr_Icon, spr_SwordIcon;

  void SetUp(const std::string& title, const std::string& name, const std::string& content, const std::string& icon,
             bool isSword, Action ac);
  /// Runs the action; hiding the notice is the layer's business.
  void CloseMe() { RunAction(); }
};

}  // namespace ember
