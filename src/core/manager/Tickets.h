#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ember {

/// Adds free draws to a balance, which stops at its largest: the cloud's present may have filled it to the brim.
inline void AddTickets(int& balance, int count) {
  balance = static_cast<int>(std::min<std::int64_t>(std::int64_t{balance} + count, std::numeric_limits<int>::max()));
}

}  // namespace ember
