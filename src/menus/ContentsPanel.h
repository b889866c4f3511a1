#pragma once

#include <functional>
#include <string>

#include "engine/base/Action.h"

namespace ember {

class BoardUI;
class Grid;

/// How the contents area is set for one tab, as that tab's Set function (SetEnchant, SetArmy, ...) answers it.
/// The switcher tests the lock, shows the panel's objects, and runs `board`, `rows` and `onFilled` in that order;
/// whatever a panel does not need is left empty.
struct ContentsPanel {
  /// Below this best stage only the blocker shows.
  struct Lock {
    int stage = 0;
    /// The entry of StageData::newObjArr that is set once the panel has shown.
    int seenMark = 0;
    /// Between the number and the rest of the blocker's text.
    const char* gap = "";
  };

  /// The tab's key in its menu's table.
  std::string key;
  Lock lock{};
  /// Shows and fills one of the board's layouts.
  std::function<void(BoardUI&)> board{};
  /// Usually `grid.Fill<Row>(count)`.
  std::function<void(Grid&)> rows{};
  Action onFilled{};
  /// `rows` and `onFilled` run at the first opening only.
  bool isBuiltOnce = false;
  /// A later opening finds the list where it was left, rather than at its start.
  bool keepsPlace = false;
  /// The "UI_Menu_2" word that fills the panel again while it shows.
  std::string resetWord{};
  /// An opening returns the list to its start unless the panel keeps its place; with this, so does the reset word.
  bool resetScrolls = false;
};

}  // namespace ember
