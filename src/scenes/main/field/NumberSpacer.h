#pragma once

#include <optional>
#include <vector>

#include "battle/effects/FloatingText.h"

namespace ember {

/// Keeps the damage numbers readable. A dozen swords and a meteor shower raise far more of them than the field has room
/// for, so each is moved to a free place near its hit, clear of the buttons, and those that find none go unseen.
class NumberSpacer {
 public:
  /// For a number that has just set off.
  void Place(FloatingText& number);

 private:
  struct Claim {
    Ref<FloatingText> number;
    /// Where it comes to rest, at its largest; in world units.
    Rect room;
    Color color;
  };

  std::optional<Rect> FreeRoomNear(const Rect& wanted) const;
  void Evict(const Rect& room);

  std::vector<Claim> claims_;
};

}  // namespace ember
