/*
 * Gathers quads into batches of triangles that share a texture and a blend mode, to be drawn in
 * order. After Reset, each item calls BeginItem, which picks a batch with the help of a coarse
 * grid over the screen, and then AddQuad, which clips a quad and appends its triangles. AddQuad
 * relies on the batch and the clip box that the last BeginItem left behind.
 */
#include "platform/desktop/render/Batcher.h"

#include <algorithm>
#include <cmath>

namespace ember {
namespace {

Rgba BytesOf(Color color) {
  const auto byte = [](float share) {
    // Clamped first, since a share above 1 would wrap round in a byte: 1.2 gives 255, not 50.
    return static_cast<std::uint8_t>(std::lrint(std::clamp(share, 0.f, 1.f) * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// Cuts the polygon that fills `vertices` from `first` on, keeping the side where `depth` is not negative.
template <class Depth>
void Cut(std::vector<Vertex>& vertices, std::size_t first, Depth depth) {
  const std::size_t end = vertices.size();
  for (std::size_t i = first; i < end; ++i) {
    // Copies, not references, because push_back may move the storage.
    const Vertex from = vertices[i], to = vertices[i + 1 < end ? i + 1 : first];
    const float fromDepth = depth(from.position), toDepth = depth(to.position);
    if (fromDepth >= 0) vertices.push_back(from);
    if ((fromDepth >= 0) == (toDepth >= 0)) continue;
    // The ends lie on different sides, so the divisor is never zero. Depths of 3 and -1 put the
    // new corner three quarters of the way along.
    const float share = fromDepth / (fromDepth - toDepth);
    vertices.push_back({Lerp(from.position, to.position, share), Lerp(from.uv, to.uv, share), from.color});
  }
  // The cut polygon was appended behind the old one, which now goes, so no second buffer is
  // needed.
  vertices.erase(vertices.begin() + first, vertices.begin() + end);
}

void Clip(std::vector<Vertex>& vertices, std::size_t first, const Rect& box) {
  Cut(vertices, first, [&](Vec2 p) { return p.x - box.x; });
  Cut(vertices, first, [&](Vec2 p) { return p.y - box.y; });
  Cut(vertices, first, [&](Vec2 p) { return box.Right() - p.x; });
  Cut(vertices, first, [&](Vec2 p) { return box.Bottom() - p.y; });
}

}  // namespace

void Batcher::Reset(const Affine& toCanvas) {
  toCanvas_ = toCanvas;
  used_ = 0;
  topBatch_.assign(std::size_t{kColumns} * kRows, 0);
}

void Batcher::BeginItem(const Texture& texture, Blend blend, const Rect& bounds, const Rect& clip) {
  clip_ = toCanvas_.Bounds(clip.Intersection(kScreen));
  const Rect box = bounds.Intersection(clip);
  const auto cell = [](float at, int count) { return std::clamp(static_cast<int>(at), 0, count); };
  // The right edge rounds up to take in cells that are only partly covered: with cells of 4, a box
  // from 6 to 9 covers columns 1 and 2.
  const int left = cell(box.x / kCell, kColumns), right = cell(std::ceil(box.Right() / kCell), kColumns);
  const int top = cell(box.y / kCell, kRows), bottom = cell(std::ceil(box.Bottom() / kCell), kRows);
  const auto row = [&](int y) { return std::span(topBatch_).subspan(y * kColumns + left, std::max(right - left, 0)); };

  std::int16_t highest = 0;
  for (int y = top; y < bottom; ++y) {
    for (const std::int16_t batch : row(y)) highest = std::max(highest, batch);
  }
  // Searching from the highest batch under the item keeps it above all it overlaps. Joining that
  // very batch is fine, as its triangles are drawn in order.
  current_ = FindBatch(highest, texture, blend);
  for (int y = top; y < bottom; ++y) std::ranges::fill(row(y), static_cast<std::int16_t>(current_));
}

std::size_t Batcher::FindBatch(std::size_t first, const Texture& texture, Blend blend) {
  for (std::size_t i = first; i < used_; ++i) {
    if (batches_[i].texture == &texture && batches_[i].blend == blend) return i;
  }
  if (used_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[used_];
  batch.texture = &texture;
  batch.blend = blend;
  batch.vertices.clear();
  batch.indices.clear();
  return used_++;
}

void Batcher::AddQuad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, Color color) {
  Batch& batch = batches_[current_];
  const auto first = static_cast<int>(batch.vertices.size());
  const Rgba bytes = BytesOf(color);
  for (std::size_t i = 0; i < corners.size(); ++i) batch.vertices.push_back({corners[i], uvs[i], bytes});
  if (!std::ranges::all_of(corners, [&](Vec2 corner) { return clip_.Contains(corner); })) {
    Clip(batch.vertices, first, clip_);
  }
  // A clipped quad stays convex, so a fan from its first corner fills it: five corners from vertex
  // 8 on give 8 9 10, 8 10 11 and 8 11 12. If nothing is left, no index is added.
  for (int i = first + 2; i < std::ssize(batch.vertices); ++i) {
    for (const int index : {first, i - 1, i}) batch.indices.push_back(index);
  }
}

}  // namespace ember
