#pragma once

#include <array>
#include <vector>

#include "engine/base/Math.h"

namespace ember {

enum class Blend { Normal, Additive };

/// One character of a laid-out text. Its pen position is on the baseline, in the label's pixels.
struct Glyph {
  char32_t code;
  Vec2 pen;
  /// From the text's colour markup; without markup it takes the label's colour.
  bool isMarked = false;
  Color markColor = kWhite;
};

/// A piece of an atlas page; its corners go round it, in screen pixels.
struct DrawQuad {
  int page = 0;
  std::array<Vec2, 4> corners;
  std::array<Vec2, 4> uvs;
  Blend blend = Blend::Normal;
};

/// A run of glyphs, all outlines below all fills.
struct DrawText {
  const std::vector<Glyph>* glyphs = nullptr;
  Affine toScreen;
  /// The em size and the outline's reach, in the label's pixels.
  float fontSize = 0;
  float outline = 0;
  Color outlineColor;
};

/// A quad, or a text when `text.glyphs` is set. The alpha of `color` also fades marked glyphs and the outline.
struct DrawItem {
  DrawQuad quad;
  DrawText text;
  Color color;
  /// Both in screen pixels: what may be touched, and a box around what is drawn.
  Rect clip;
  Rect bounds;
};

/// One frame's picture, back to front; valid until the engine steps again.
using DrawList = std::vector<DrawItem>;

}  // namespace ember
