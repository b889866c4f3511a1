#pragma once

#include <string>
#include <vector>

#include "bot/Navigator.h"

namespace ember {

/// Something that could be bought next.
struct Wish {
  enum class Steps { Tap, TapAndAgree, Draw };

  std::string currency;
  double price = 0;
  /// A player's guess at the share by which it raises the squad's damage times its health, at once or in the end.
  double worth = 0;
  Place place;
  /// Below the menu's contents, or in the draw window.
  std::string control;
  Steps steps = Steps::Tap;
};

/// Everything that is on sale and not at its top, affordable or not. Prison floors above `wonFloor` + 1 are left out.
std::vector<Wish> ListWishes(int wonFloor);
bool CanAfford(const Wish& wish);

}  // namespace ember
