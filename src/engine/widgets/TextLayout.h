#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/draw/Typeface.h"

namespace ember {

enum class Align { Start, Centre, End };

/// How a text is set in a box about the origin.
struct TextStyle {
  /// A side of 0 has no limit.
  Vec2 box{0, 0};
  float fontSize = 24;
  Align align = Align::Centre;
  Align verticalAlign = Align::Centre;
  /// Breaks lines at spaces and between CJK characters; '\n' always breaks.
  bool wraps = false;
  /// The text shrinks until it fits the box, but not below this size.
  float smallestSize = 12;
  /// As a share of the font size.
  float lineHeight = 1.25f;

  bool operator==(const TextStyle&) const = default;
};

struct TextLayout {
  std::vector<Glyph> glyphs;
  /// After shrinking.
  float fontSize = 0;
  Rect bounds;
  bool fits = true;
};

/// Sets UTF-8 text, in which "[RRGGBB]" starts a colour and "[-]" ends it. A missing glyph is logged as an error.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Typeface& typeface);

/// A malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codes);

}  // namespace ember
