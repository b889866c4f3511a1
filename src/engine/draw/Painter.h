#pragma once

#include "engine/draw/Atlas.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Placement.h"

namespace ember {

/// Adds one graphic's quads and texts to the draw list. It takes the graphic's own pixels, multiplies every colour by
/// the graphic's colour, tint and the panels' alpha, and drops what cannot be seen.
class Painter {
 public:
  Painter(DrawList& list, const Placement& placement, Color color);

  /// A whole picture at its own size, its pivot at the transform's origin.
  void Draw(const Picture& picture, const Affine& transform, Color color = kWhite, Blend blend = Blend::Normal);
  void Draw(DrawQuad quad, Color color = kWhite);
  /// `box` holds all the glyphs.
  void Draw(DrawText text, const Rect& box);

 private:
  DrawItem* NewItem(const Rect& bounds, Color color);

  DrawList& list_;
  const Placement& placement_;
  Color color_;
};

/// The picture of everything that is on the screen now.
void PaintWorld(DrawList& list);

}  // namespace ember
