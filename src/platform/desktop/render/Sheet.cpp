/*
 * Packs images into rows, begun one below the other down the band. NewSlot rounds the height up,
 * finds an open row and moves its end on by the image's width. Write then copies the texels there
 * and answers their texture coordinates.
 */
#include "platform/desktop/render/Sheet.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace ember {
namespace {

/// Few heights leave few rows half empty.
int RowHeightFor(int height) {
  constexpr int kSmallestStep = 8, kHeightsPerDoubling = 4;
  // Height 70 has the step 64 / 4 = 16 and becomes 80; height 20 has the smallest step, 8, and
  // becomes 24.
  const int step = std::max(kSmallestStep, static_cast<int>(std::bit_floor<unsigned>(height)) / kHeightsPerDoubling);
  return (height + step - 1) / step * step;
}

}  // namespace

std::optional<Sheet::Slot> Sheet::NewSlot(const Image& image) {
  const int height = RowHeightFor(image.height);
  const auto hasRoom = [&](const auto& row) { return row.second.x + image.width <= textureSize_.x; };
  if (const auto own = openRows_.find(height);
      (own == openRows_.end() || !hasRoom(*own)) && nextRow_ + height <= bottom_) {
    // Takes the place of a full row of this height, which gets no more images.
    openRows_[height] = {0, std::exchange(nextRow_, nextRow_ + height)};
  }
  // When no more rows can be begun, a taller one will do.
  const auto row = std::find_if(openRows_.lower_bound(height), openRows_.end(), hasRoom);
  if (row == openRows_.end()) return std::nullopt;
  auto& [rowHeight, next] = *row;
  // The slot has the row's full height, so a taller image may take it over later.
  return Slot{std::exchange(next, {next.x + image.width, next.y}), {image.width, rowHeight}};
}

Rect Sheet::Write(const Slot& slot, const Image& image, float margin) {
  texture_->Write(slot.corner.x, slot.corner.y, image);
  const Vec2 corner = (Vec2(slot.corner) + margin) / Vec2(textureSize_);
  const Vec2 size = (Vec2(image.width, image.height) - 2 * margin) / Vec2(textureSize_);
  return {corner.x, corner.y, size.x, size.y};
}

}  // namespace ember
