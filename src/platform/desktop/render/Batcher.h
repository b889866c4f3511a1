#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/desktop/render/Canvas.h"

namespace ember {

/// Sorts a frame's items into few draw calls without changing the picture: an item joins the earliest batch of its
/// texture that is not below anything it overlaps. Quads are clipped here, so clipping never breaks a batch.
class Batcher {
 public:
  /// Starts a frame; `toCanvas` takes screen pixels to the canvas's own.
  void Reset(const Affine& toCanvas);
  /// Picks the batch for the quads of one item, all of which lie within `bounds`. Both boxes are in screen pixels.
  void BeginItem(const Texture& texture, Blend blend, const Rect& bounds, const Rect& clip);
  /// The corners go round the quad, in the canvas's pixels.
  void AddQuad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, Color color);

  std::span<const Batch> Batches() const { return {batches_.data(), used_}; }

 private:
  static constexpr int kCell = 4;
  static constexpr int kColumns = static_cast<int>(kScreen.w) / kCell;
  static constexpr int kRows = static_cast<int>(kScreen.h) / kCell;

  std::size_t FindBatch(std::size_t first, const Texture& texture, Blend blend);

  /// Those past `used_` only keep their memory for later frames.
  std::vector<Batch> batches_;
  std::size_t used_ = 0;
  /// For each cell of a grid over the screen, the last batch that draws there.
  std::vector<std::int16_t> topBatch_;
  Affine toCanvas_;
  std::size_t current_ = 0;
  Rect clip_;
};

}  // namespace ember
