#pragma once

#include <functional>
#include <string>

#include "core/lib/Enums.h"
#include "engine/base/Action.h"

namespace ember {

/// What the core asks of the floors above it. A scene wires what it has; everything else stays harmless.
struct Hooks {
  using TextAction = std::function<void(const std::string&)>;
  using PopUp = std::function<void(const std::string& text, Action pressed)>;
  static constexpr auto kIgnore = [](const auto&...) {};

  /// Wired by every scene that has the shared windows. Unwire with `hooks().windows = {}`.
  struct Windows {
    TextAction toast = kIgnore;
    /// The one-button pop-up, which its button does not close.
    PopUp openCon = kIgnore;
    Action closeCon = kIgnore;
    PopUp openYes = kIgnore;
  } windows;

  /// Wired by the main scene. Unwire with `hooks().game = {}`.
  struct Game {
    // The notice marks; the text names what has changed.
    TextAction checkGrowth = kIgnore, checkRelic = kIgnore, checkDarkWorld = kIgnore, checkStore = kIgnore;
    std::function<void(bool isDaily, const std::string& type, const std::string& val)> addAchivement = kIgnore;
    TextAction countMission = kIgnore;
    std::function<STAGETYPE()> stageType = [] { return STAGETYPE::NOR; };
    std::function<int()> selectedAmbush = [] { return 0; };
    std::function<bool()> rollDoubleMaterial = [] { return false; };
  } game;

  // These two serve the whole run, and are wired before the managers are created.
  std::function<void(bool isOn)> showLoading = kIgnore;
  std::function<void(const std::string& stat, const std::string& value)> addRelicBonus = kIgnore;
};

Hooks& hooks();

}  // namespace ember
