#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

/// Reads the short notations inside a rig file's strings. What cannot be read is an Error.
namespace ember::notation {

/// The pieces between separators, without the empty ones.
std::vector<std::string_view> Split(std::string_view text, char separator = ' ');
float Number(std::string_view text);
/// "#rrggbb"
Color Tint(std::string_view text);
/// "a 0..2_b" gives a, 0_b, 1_b and 2_b.
std::vector<std::string> Names(std::string_view text);

}  // namespace ember::notation
