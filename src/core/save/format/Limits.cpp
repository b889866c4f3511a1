/*
 * Checks UTF-8 by decoding one code point at a time, stopping at the first malformed one.
 */
#include "core/save/format/Limits.h"

#include <array>
#include <bit>

namespace ember {

bool IsUtf8(std::string_view text) {
  // Indexed by sequence length. A smaller code is overlong: C0 80 has length 2 but decodes to 0,
  // below 0x80.
  constexpr std::array<char32_t, 5> kLowestOfLength = {0, 0, 0x80, 0x800, 0x10000};
  for (std::size_t at = 0; at < text.size();) {
    const unsigned char lead = text[at++];
    const std::size_t length = std::countl_one(lead);
    if (length == 0) continue;
    if (length == 1 || length >= kLowestOfLength.size() || text.size() - at < length - 1) return false;
    char32_t code = lead & (0x7F >> length);
    for (std::size_t taken = 1; taken < length; ++taken, ++at) {
      if ((text[at] & 0xC0) != 0x80) return false;
      code = code << 6 | (text[at] & 0x3F);
    }
    if (code < kLowestOfLength[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
  }
  return true;
}

}  // namespace ember
