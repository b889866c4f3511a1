#pragma once

#include <string>

#include "core/save/record/ForgeRecords.h"
#include "engine/data/Node.h"

// The rules and the wording of carves, which the rows and the compare window share.
namespace ember {

/// In gems: of a roll, and again of keeping the old carve.
inline constexpr const char* kCarvePrice = "50";

inline bool IsCarved(const Carve& carve) { return carve.ca_Name != "none"; }
/// A random type, chance and value.
Carve RollCarve();
/// The first index whose running total reaches `draw`, which favours index 0 by one draw.
int PickByWeight(Node weights, int draw);
/// Two lines: what it does, and how often.
std::string CarveText(const Carve& carve);

}  // namespace ember
