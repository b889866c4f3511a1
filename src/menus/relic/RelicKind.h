#pragma once

#include "core/save/Player.h"
#include "engine/data/Node.h"

namespace ember {

/// What tells the normal relics from the rare ones. A relic is known by its place in its kind's table.
struct RelicKind {
  /// Of its panel, and of its sections in the relic and language tables.
  const char* key;
  SavedMap<Relic> Player::*relics;
  const char* payment;
  const char* achievement;
  /// The "ev_UIItem" word on which its rows redraw.
  const char* redrawWord;

  int Count() const;
  /// Also the name of its picture.
  const std::string& KeyOf(int index) const;
  const std::string& TitleOf(int index) const;
  Node EntryOf(int index) const;
  Relic& SavedOf(int index) const;
};

inline constexpr RelicKind kNormalRelics{"normal", &Player::Dic_NorRelic, "jem", "relic", "relicnor"};
inline constexpr RelicKind kRareRelics{"rare", &Player::Dic_RareRelic, "wing", "rarerelic", "relicrare"};

/// A relic's stat as its row and the notice of a draw show it, with `next` after a " > " when given. Speeds are
/// points, where every other stat is a rate.
std::string RelicStatLine(std::string_view stat, std::string_view value, std::string_view next = {});

}  // namespace ember
