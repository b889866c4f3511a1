#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "engine/draw/Typeface.h"
#include "platform/desktop/render/Image.h"

namespace ember {

/// Noto Sans CJK Bold, which sets all the game's scripts: its measures, and its glyphs at any size.
class Font : public Typeface {
 public:
  /// White texels whose alpha is the glyph, inside a clear margin of one texel.
  struct Raster {
    Image image;
    /// The image's top left corner, from the pen.
    Vec2 offset{0, 0};
  };

  /// An Error when the font is not installed.
  Font();
  ~Font() override;

  bool HasGlyph(char32_t code) override;
  float Advance(char32_t code) override;
  /// The glyph, grown by `outline` with round corners and moved right by `shift`; all in pixels. Blank ones are empty.
  Raster Rasterise(char32_t code, int size, float outline, float shift);

 private:
  struct Face;

  std::unique_ptr<Face> face_;
};

}  // namespace ember
