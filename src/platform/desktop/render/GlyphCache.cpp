#include "platform/desktop/render/GlyphCache.h"

#include <utility>

namespace ember {
namespace {

constexpr int kShelfStep = 8;

}  // namespace

GlyphCache::GlyphCache(Canvas& canvas, Font& font) : font_(font), texture_(canvas.NewTexture(kSide, kSide)) {}

const GlyphCache::Entry& GlyphCache::Get(const Key& key) {
  const auto [entry, isNew] = entries_.try_emplace(key);
  if (isNew) entry->second = Store(font_.Rasterise(key.code, key.size, key.outline, key.shift));
  return entry->second;
}

void GlyphCache::Clear() {
  entries_.clear();
  openShelves_.clear();
  usedHeight_ = 0;
  isFull_ = false;
}

GlyphCache::Entry GlyphCache::Store(const Font::Raster& raster) {
  const Image& image = raster.image;
  if (image.pixels.empty() || image.width > kSide) return {};
  const int height = (image.height + kShelfStep - 1) / kShelfStep * kShelfStep;
  Shelf& shelf = openShelves_[height];
  if (shelf.used + image.width > kSide) {
    isFull_ |= usedHeight_ + height > kSide;
    if (isFull_) return {};
    shelf = {std::exchange(usedHeight_, usedHeight_ + height), 0};
  }
  texture_->Write(shelf.used, shelf.y, image);
  // The quad ends in the middle of the clear margin, so that filtering never reaches a neighbour.
  const Vec2 size = Vec2(image.width, image.height) - 1.f;
  const Vec2 corner = Vec2(shelf.used, shelf.y) + 0.5f;
  shelf.used += image.width;
  return {{raster.offset.x + 0.5f, raster.offset.y + 0.5f, size.x, size.y},
          {corner.x / kSide, corner.y / kSide, size.x / kSide, size.y / kSide}};
}

}  // namespace ember
