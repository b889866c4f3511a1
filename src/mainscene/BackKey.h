#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// The back key: closes the topmost window or the menu, and with nothing open asks whether to quit.
class BackKey : public Component {
 private:
  void OnFrame() override;
  void EscapeExitEnd() { isEscapeReady_ = true; }

  bool isEscapeReady_ = true;
};

}  // namespace ember
