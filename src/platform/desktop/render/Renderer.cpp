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

Renderer::Renderer(Canvas& canvas, const Atlas& atlas, Font& font)
    : canvas_(canvas), pages_(canvas, atlas), glyphs_(canvas, font) {}

int Renderer::Draw(const DrawList& list) {
  for (const DrawItem& item : list) {
    if (!item.text.glyphs) pages_.Expect(item.quad.page);
  }
  Gather(list);
  if (glyphs_.IsFull()) {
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
  const Texture* page = pages_.Use(item.quad.page);
  if (!page) return;
  std::array<Vec2, 4> corners = item.quad.corners;
  for (Vec2& corner : corners) corner = toCanvas * corner;
  batcher_.BeginItem(*page, item.quad.blend, item.bounds, item.clip);
  batcher_.AddQuad(corners, item.quad.uvs, item.color);
}

}  // namespace ember
