/*
 * Reduces an amount's text to a sign and significant digits, so that it can be compared without
 * being converted to a number.
 */
#include "core/lib/Digits.h"

#include <algorithm>

#include "core/lib/Text.h"
#include "engine/base/Error.h"

namespace ember::qzLib {

Digits Digits::Read(std::string_view amount) {
  std::string_view rest = Lib::Trim(amount);
  const bool blank = rest.empty();
  const bool minus = rest.starts_with('-');
  rest.remove_prefix(minus ? 1 : 0);
  if (blank || !std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    throw Error("not an amount: \"" + std::string(amount) + '"');
  }
  while (rest.starts_with('0')) rest.remove_prefix(1);
  // "-000" becomes plain zero, which keeps the sign test in IsAtLeast valid.
  return {minus && !rest.empty(), rest};
}

bool Digits::IsAtLeast(const Digits& other) const {
  if (negative != other.negative) return other.negative;
  // With no leading zeros the longer magnitude is the larger; text order alone would put "9" above
  // "10".
  const auto order = magnitude.size() == other.magnitude.size() ? magnitude <=> other.magnitude
                                                                : magnitude.size() <=> other.magnitude.size();
  return negative ? order <= 0 : order >= 0;
}

std::string Digits::Text() const {
  if (IsZero()) return "0";
  return negative ? '-' + std::string(magnitude) : std::string(magnitude);
}

}  // namespace ember::qzLib
