#pragma once

#include "core/save/Player.h"

namespace ember {

/// Holds each value of a record to what its type promises, whatever the tables say: amounts are digits, records are
/// there, floats are finite, and counts and dates leave room for arithmetic. Throws an Error that names the value.
void RequireSoundValues(const Player& player);

bool IsDigits(std::string_view text);

}  // namespace ember
