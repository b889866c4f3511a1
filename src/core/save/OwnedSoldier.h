#pragma once

#include <algorithm>
#include "core/save/Player.h"

namespace ember {

/// The owned soldier of a number, or null.
inline Solider* OwnedSoldier(const Player& record, int number) {
  const auto found = std::ranges::find(record.list_Sol, number, &Solider::sol_Grade);
  return found == record.list_Sol.end() ? nullptr : found->get();
}

}  // namespace ember
