#pragma once

#include <string_view>

namespace ember {

/// Maps are searched from the front, so a forged giant would stall a reader. The game's largest has under fifty.
inline constexpr int kMostMapEntries = 1024;

/// Both formats hold UTF-8 only: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsUtf8(std::string_view text);

}  // namespace ember
