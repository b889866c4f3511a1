#include "platform/desktop/render/GlyphCache.h"

#include <utility>

namespace ember {
namespace {

constexpr int kOwnSide = 2048;
/// A sheet that fills up faster than this is too small for the window.
constexpr int kFewestFramesToFill = 120;

}  // namespace

const GlyphCache::Entry& GlyphCache::Get(const Key& key) {
  const auto [entry, isNew] = entries_.try_emplace(key);
  if (isNew) entry->second = Store(font_.Rasterise(key.code, key.size, key.outline, key.shift));
  return entry->second;
}

void GlyphCache::Clear() {
  if (std::exchange(framesSinceClear_, 0) < kFewestFramesToFill && !ownTexture_) {
    ownTexture_ = canvas_.NewTexture(kOwnSide, kOwnSide);
    sheet_ = Sheet(*ownTexture_, {kOwnSide, kOwnSide}, 0, kOwnSide);
  }
  entries_.clear();
  sheet_.Clear();
  isFull_ = false;
}

GlyphCache::Entry GlyphCache::Store(const Font::Raster& raster) {
  const Image& image = raster.image;
  if (image.pixels.empty()) return {};
  const std::optional<Sheet::Slot> slot = sheet_.NewSlot(image);
  isFull_ |= !slot;
  if (!slot) return {};
  // The quad ends in the middle of the clear margin, so that filtering never reaches a neighbour.
  constexpr float kMargin = 0.5f;
  const Vec2 corner = raster.offset + kMargin, size = Vec2(image.width, image.height) - 2 * kMargin;
  return {{corner.x, corner.y, size.x, size.y}, sheet_.Write(*slot, image, kMargin)};
}

}  // namespace ember
