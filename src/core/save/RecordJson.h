#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/save/Player.h"

namespace ember {

/// The record as the save file holds it: JSON without white space, members in their stored order.
std::string ObjectToJson(const Player& player);

/// Reads that form, members in any order. Unknown members are skipped and missing ones stay empty.
/// The text `null` holds no record; anything else that is not a record is an Error.
std::optional<Player> JsonToOject(std::string_view json);

}  // namespace ember
