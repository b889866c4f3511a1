#pragma once

namespace ember {

/// The measures of the game's font, for laying out text. This base stands in where there is no font.
class Typeface {
 public:
  virtual ~Typeface() = default;

  virtual bool HasGlyph(char32_t /*code*/) { return true; }
  /// As a share of the font size.
  virtual float Advance(char32_t code) { return code < 0x1100 ? 0.5f : 1.f; }
};

}  // namespace ember
