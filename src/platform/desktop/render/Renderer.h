#pragma once

#include "platform/desktop/render/Batcher.h"
#include "platform/desktop/render/GlyphCache.h"
#include "platform/desktop/render/PageCache.h"

namespace ember {

/// Takes screen pixels to those of an area of any size: the picture stands in its middle, as large as fits.
Affine FitScreenInto(Vec2 area);

/// Draws the engine's draw lists on a canvas, with bars where the picture does not fill it.
class Renderer {
 public:
  /// Glyphs and pictures lie on one texture, the glyphs in its top rows, so that a label does not end a draw call.
  static constexpr glm::ivec2 kTextureSize{2048, 4096};
  static constexpr int kGlyphRows = 768;

  Renderer(Canvas& canvas, const Atlas& atlas, Font& font);

  /// Answers the number of draw calls that it took.
  int Draw(const DrawList& list);

 private:
  void Gather(const DrawList& list);
  void GatherQuad(const DrawItem& item, const Affine& toCanvas);

  Canvas& canvas_;
  std::unique_ptr<Texture> texture_;
  PageCache pages_;
  GlyphCache glyphs_;
  Batcher batcher_;
};

}  // namespace ember
