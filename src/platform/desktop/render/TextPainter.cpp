#include "platform/desktop/render/TextPainter.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace ember {
namespace {

/// Larger text is magnified.
constexpr float kLargestSize = 128;
/// Labels pop and shrink through every size; neighbours this close share their glyphs.
constexpr unsigned kSizesPerDoubling = 16;
/// Up to this size, letters set on whole pixels would look unevenly spaced, so they are set on halves.
constexpr int kLargestOnHalves = 28;

int BucketOf(float size) {
  size = std::clamp(size, 1.f, kLargestSize);
  const auto step = static_cast<float>(std::max(std::bit_floor(static_cast<unsigned>(size)) / kSizesPerDoubling, 1u));
  return static_cast<int>(std::round(size / step) * step);
}

float RoundToHalves(float pixels) { return std::round(pixels * 2) / 2; }

/// A label that turns or swells must do so smoothly, and would tremble if it were held to whole pixels.
bool IsAtRest(const Affine& toScreen) {
  constexpr float kTolerance = 1e-3f;
  return glm::length(toScreen.x - Vec2(1, 0)) + glm::length(toScreen.y - Vec2(0, 1)) < kTolerance;
}

std::array<Vec2, 4> CornersOf(const Rect& box, const Affine& transform = {}) {
  return {transform * Vec2(box.x, box.y), transform * Vec2(box.Right(), box.y),
          transform * Vec2(box.Right(), box.Bottom()), transform * Vec2(box.x, box.Bottom())};
}

}  // namespace

TextPainter::TextPainter(GlyphCache& glyphs, Batcher& batcher, const DrawItem& item, const Affine& toCanvas)
    : glyphs_(glyphs),
      batcher_(batcher),
      item_(item),
      penToCanvas_(toCanvas * item.text.toScreen),
      zoom_(std::max(glm::length(penToCanvas_.x), glm::length(penToCanvas_.y))),
      size_(BucketOf(item.text.fontSize * zoom_)),
      isCrisp_(IsAtRest(item.text.toScreen) && item.text.fontSize * zoom_ <= kLargestSize) {}

void TextPainter::Paint() {
  const DrawText& text = item_.text;
  if (!(text.fontSize * zoom_ >= 1)) return;
  batcher_.BeginItem(glyphs_.texture(), Blend::Normal, item_.bounds, item_.clip);
  const Color fade = kWhite.WithAlpha(item_.color.a);
  if (text.outline > 0) {
    const float outline = std::max(RoundToHalves(text.outline * static_cast<float>(size_) / text.fontSize), 0.5f);
    // The outline lies under the fill and would shine through it, so it fades faster.
    for (const Glyph& glyph : *text.glyphs) PaintGlyph(glyph, outline, text.outlineColor * fade * fade);
  }
  for (const Glyph& glyph : *text.glyphs) PaintGlyph(glyph, 0, glyph.isMarked ? glyph.markColor * fade : item_.color);
}

void TextPainter::PaintGlyph(const Glyph& glyph, float outline, Color color) {
  const Vec2 pen = penToCanvas_ * glyph.pen;
  Affine place;
  float shift = 0;
  if (isCrisp_) {
    const float x = size_ <= kLargestOnHalves ? RoundToHalves(pen.x) : std::round(pen.x);
    place.origin = {std::floor(x), std::round(pen.y)};
    shift = x - place.origin.x;
  } else {
    const float texel = item_.text.fontSize / static_cast<float>(size_);
    place = {penToCanvas_.x * texel, penToCanvas_.y * texel, pen};
  }
  const GlyphCache::Entry& entry = glyphs_.Get({glyph.code, size_, outline, shift});
  if (!entry.box.IsEmpty()) batcher_.AddQuad(CornersOf(entry.box, place), CornersOf(entry.uvs), color);
}

}  // namespace ember
