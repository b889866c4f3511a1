/*
 * Turns a draw list into batches and draws them, with the picture fitted into the middle of the
 * canvas. Gather sends each item in list order to TextPainter or GatherQuad, and both fill the
 * batcher. Draw then hands the batches to the canvas and moves the two caches on by one frame.
 */
#include "platform/desktop/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/render/TextPainter.h"

namespace ember {
namespace {

constexpr Rgba kBarColor{0x0d, 0x09, 0x14, 0xff};

}  // namespace

Affine FitScreenInto(Vec2 area) {
  const float zoom = std::min(area.x / kScreen.w, area.y / kScreen.h);
  const Vec2 bar = (area - kScreen.Size() * zoom) / 2.f;
  return {{zoom, 0}, {0, zoom}, {std::round(bar.x), std::round(bar.y)}};
}

// The caches take bands of one texture, glyphs rows 0 to 767 and pages 768 to 4095, so texture_
// must be declared before them.
Renderer::Renderer(Canvas& canvas, const Atlas& atlas, Font& font)
    : canvas_(canvas),
      texture_(canvas.NewTexture(kTextureSize.x, kTextureSize.y)),
      pages_(canvas, atlas, Sheet(*texture_, kTextureSize, kGlyphRows, kTextureSize.y)),
      glyphs_(canvas, font, Sheet(*texture_, kTextureSize, 0, kGlyphRows)) {}

int Renderer::Draw(const DrawList& list) {
  Gather(list);
  if (glyphs_.IsFull()) {
    // Quads gathered so far may point at voided glyphs, so the whole list is gathered again, but
    // just once a frame.
    glyphs_.Clear();
    Gather(list);
  }
  canvas_.Clear(kBarColor);
  int calls = 0;
  for (const Batch& batch : batcher_.Batches()) {
    if (batch.indices.empty()) continue;
    canvas_.Draw(batch);
    ++calls;
  }
  pages_.EndFrame();
  glyphs_.EndFrame();
  return calls;
}

void Renderer::Gather(const DrawList& list) {
  const Affine toCanvas = FitScreenInto(canvas_.Size());
  batcher_.Reset(toCanvas);
  for (const DrawItem& item : list) {
    if (item.text.glyphs) {
      TextPainter(glyphs_, batcher_, item, toCanvas).Paint();
    } else {
      GatherQuad(item, toCanvas);
    }
  }
}

void Renderer::GatherQuad(const DrawItem& item, const Affine& toCanvas) {
  const PageCache::Place& page = pages_.Use(item.quad.page);
  if (!page.texture) return;
  std::array<Vec2, 4> corners = item.quad.corners, uvs = item.quad.uvs;
  for (Vec2& corner : corners) corner = toCanvas * corner;
  // With page.uvs at x 0.5 and 0.25 wide, u 0.4 becomes 0.5 + 0.4 * 0.25 = 0.6.
  for (Vec2& uv : uvs) uv = Vec2(page.uvs.x, page.uvs.y) + uv * page.uvs.Size();
  batcher_.BeginItem(*page.texture, item.quad.blend, item.bounds, item.clip);
  batcher_.AddQuad(corners, uvs, item.color);
}

}  // namespace ember
