#pragma once

#include <optional>

#include "core/DataManager.h"

namespace ember {

/// In the order of their discounts in ZerakBonus::db_Val.
enum class Lab { Production, Compose };

inline CheckedVector<Lap>& LabEntries(Lab lab) {
  return lab == Lab::Production ? player().list_LapPro : player().list_LapCom;
}

/// The entry that is being studied.
inline std::optional<int> CurrentEntry(Lab lab) {
  const CheckedVector<Lap>& entries = LabEntries(lab);
  for (int i = 0; i < entries.Count(); ++i) {
    if (entries[i].isCurrentTg) return i;
  }
  return std::nullopt;
}

}  // namespace ember
