#pragma once

#include <string_view>

#include "engine/base/Action.h"
#include "engine/base/PerEngine.h"

namespace ember {

/// What the window layers need from the game above them. The main scene wires these; elsewhere they do nothing.
struct UiHooks {
  /// The tutorial is over, or its ring is on this target.
  std::function<bool(std::string_view target)> tutorialAllows = [](std::string_view) { return true; };
  /// Moves the tutorial on if it waits for this target.
  std::function<void(std::string_view target)> completeTutorial = [](std::string_view) {};
  Action checkAchivement = [] {};
  Action checkPresent = [] {};
  Action openMissionArrow = [] {};
};

inline UiHooks& uiHooks() { return PerEngine<UiHooks>(); }

}  // namespace ember
