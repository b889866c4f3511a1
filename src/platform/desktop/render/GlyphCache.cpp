#include "platform/desktop/render/GlyphCache.h"

#include <utility>

namespace ember {
namespace {

constexpr int kShelfStep = 8;
/// A texture that fills up faster than this is too small for the window.
constexpr int kFewestFramesToFill = 120;

}  // namespace

GlyphCache::GlyphCache(Canvas& canvas, Font& font)
    : canvas_(canvas), font_(font), texture_(canvas.NewTexture(side_, side_)) {}

const GlyphCache::Entry& GlyphCache::Get(const Key& key) {
  const auto [entry, isNew] = entries_.try_emplace(key);
  if (isNew) entry->second = Store(font_.Rasterise(key.code, key.size, key.outline, key.shift));
  return entry->second;
}

void GlyphCache::Clear() {
  if (std::exchange(framesSinceClear_, 0) < kFewestFramesToFill && side_ < kLargestSide) {
    texture_ = canvas_.NewTexture(kLargestSide, kLargestSide);
    side_ = kLargestSide;
  }
  entries_.clear();
  openShelves_.clear();
  usedHeight_ = 0;
  isFull_ = false;
}

GlyphCache::Entry GlyphCache::Store(const Font::Raster& raster) {
  const Image& image = raster.image;
  if (image.pixels.empty() || image.width > side_) return {};
  const int height = (image.height + kShelfStep - 1) / kShelfStep * kShelfStep;
  Shelf& shelf = openShelves_[height];
  if (shelf.used + image.width > side_) {
    isFull_ |= usedHeight_ + height > side_;
    if (isFull_) return {};
    shelf = {std::exchange(usedHeight_, usedHeight_ + height), 0};
  }
  texture_->Write(shelf.used, shelf.y, image);
  // The quad ends in the middle of the clear margin, so that filtering never reaches a neighbour.
  const Vec2 size = Vec2(image.width, image.height) - 1.f;
  const Vec2 corner = Vec2(shelf.used, shelf.y) + 0.5f;
  const auto side = static_cast<float>(side_);
  shelf.used += image.width;
  return {{raster.offset.x + 0.5f, raster.offset.y + 0.5f, size.x, size.y},
          {corner.x / side, corner.y / side, size.x / side, size.y / side}};
}

}  // namespace ember
