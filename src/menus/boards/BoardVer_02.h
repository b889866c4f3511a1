/*
 * Holds a title and a text without a button, and replaces both at each SetUp.
 */
#pragma once

#include "engine/widgets/Label.h"

namespace ember {

/// The text board.
class BoardVer_02 : public Component {
 public:
  Ref<Label> lb_Title, lb_Contents;

  void SetUp(const std::string& title, const std::string& contents) {
    lb_Title->SetText(title);
    lb_Contents->SetText(contents);
  }
};

}  // namespace ember
