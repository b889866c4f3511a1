#pragma once

#include <string>
#include <string_view>

namespace ember::qzLib {

/// A checked view of an amount's text, as its sign and its significant digits.
struct Digits {
  /// Accepts white space at the ends, one leading '-' and then only digits; anything else is an Error.
  static Digits Read(std::string_view amount);

  bool IsZero() const { return magnitude.empty(); }
  bool IsAtLeast(const Digits& other) const;
  std::string Text() const;

  bool negative = false;       ///< Never set for zero.
  std::string_view magnitude;  ///< Without leading zeros, so empty for zero.
};

}  // namespace ember::qzLib
