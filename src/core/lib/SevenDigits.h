#pragma once

#include <charconv>
#include <string>

namespace ember {

/// A float to seven significant digits, which hides the noise of its last bit: 0.27f * 100 gives "27".
inline std::string SevenDigits(float value) {
  constexpr int kDigits = 7;
  char text[16];
  return {text, std::to_chars(text, std::end(text), value, std::chars_format::general, kDigits).ptr};
}

}  // namespace ember
