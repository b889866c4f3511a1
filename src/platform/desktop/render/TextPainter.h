#pragma once

#include "platform/desktop/render/Batcher.h"
#include "platform/desktop/render/GlyphCache.h"

namespace ember {

/// Turns one text of the draw list into quads, from glyphs of the size at which it appears on the canvas.
class TextPainter {
 public:
  TextPainter(GlyphCache& glyphs, Batcher& batcher, const DrawItem& item, const Affine& toCanvas);

  void Paint();

 private:
  void PaintGlyph(const Glyph& glyph, float outline, Color color);

  GlyphCache& glyphs_;
  Batcher& batcher_;
  const DrawItem& item_;
  Affine penToCanvas_;
  /// Pixels of the canvas to one of the label.
  float zoom_;
  int size_;
  /// The glyphs' texels can be laid one to one on the canvas's pixels.
  bool isCrisp_;
};

}  // namespace ember
