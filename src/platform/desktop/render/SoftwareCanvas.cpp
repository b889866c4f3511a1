/*
 * Rasterises textured triangles on the CPU into an image. Draw takes a batch's indices three at a
 * time, and Fill tests the centre of each pixel in the triangle's bounding box against its three
 * edges. The same three areas then serve as weights for the texture coordinates. Sample filters
 * the texture there, and BlendInto mixes the tinted result into the pixel.
 */
#include "platform/desktop/render/SoftwareCanvas.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/vec4.hpp>

namespace ember {
namespace {

using Channels = glm::vec4;

constexpr float kFull = 255;
/// Corners snap to this many places a pixel, so that two triangles agree exactly on the edge between them.
constexpr int kSubpixels = 256;

struct ImageTexture : Texture {
  ImageTexture(int width, int height) : texels(width, height) {}

  // The image must fit into the texture at (x, y), as nothing is clipped.
  void Write(int x, int y, const Image& image) override {
    for (int row = 0; row < image.height; ++row) std::copy_n(&image.At(0, row), image.width, &texels.At(x, y + row));
  }

  Image texels;
};

/// Tells on which side of a line a pixel's centre lies, as twice the area of the triangle that they make.
class Edge {
 public:
  Edge(Vec2 from, Vec2 to) : x_(Snap(from.x)), y_(Snap(from.y)), dx_(Snap(to.x) - x_), dy_(Snap(to.y) - y_) {}

  std::int64_t At(Vec2 point) const { return Area(Snap(point.x), Snap(point.y)); }
  std::int64_t AtPixel(int x, int y) const { return Area(CentreOf(x), CentreOf(y)); }
  /// A centre right on the line belongs to just one of the triangles that share it.
  bool Covers(std::int64_t area) const { return area > 0 || (area == 0 && (dy_ < 0 || (dy_ == 0 && dx_ > 0))); }

 private:
  static std::int64_t Snap(float pixels) { return std::llround(pixels * kSubpixels); }
  // Pixel 3 has its centre at 3 * 256 + 128 = 896, which is 3.5 pixels.
  static std::int64_t CentreOf(std::int64_t pixel) { return pixel * kSubpixels + kSubpixels / 2; }
  // The cross product of the line and the way to the point. With y running down, it is positive
  // below a line that goes right.
  std::int64_t Area(std::int64_t x, std::int64_t y) const { return dx_ * (y - y_) - dy_ * (x - x_); }

  std::int64_t x_, y_, dx_, dy_;
};

Channels ChannelsOf(Rgba color) { return {color.r, color.g, color.b, color.a}; }

Channels Sample(const Image& texels, Vec2 uv) {
  const Vec2 size(texels.width, texels.height);
  // Texel centres lie at halves, hence the 0.5: on a texture 4 wide, u 0.5 gives 1.5, an even mix
  // of texels 1 and 2. The clamp extends the border texels outwards.
  const Vec2 at = glm::clamp(uv * size - 0.5f, Vec2(0), size - 1.f);
  const glm::ivec2 low(at);
  // At the last texel both neighbours are the same one, so nothing is read beyond the border.
  const glm::ivec2 high = glm::min(low + 1, glm::ivec2(size) - 1);
  const Vec2 share = at - Vec2(low);
  const auto row = [&](int y) {
    return Lerp(ChannelsOf(texels.At(low.x, y)), ChannelsOf(texels.At(high.x, y)), share.x);
  };
  return Lerp(row(low.y), row(high.y), share.y);
}

void BlendInto(Rgba& pixel, Channels source, Blend blend) {
  const float alpha = source.a / kFull;
  const float kept = blend == Blend::Additive ? 1 : 1 - alpha;
  // The added 0.5 makes the cast round to the nearest value, and the limit keeps additive sums
  // from running over a byte.
  const glm::u8vec4 sum(glm::min(source * alpha + ChannelsOf(pixel) * kept + 0.5f, kFull));
  // The canvas keeps its own alpha.
  pixel = {sum.r, sum.g, sum.b, pixel.a};
}

}  // namespace

std::unique_ptr<Texture> SoftwareCanvas::NewTexture(int width, int height) {
  return std::make_unique<ImageTexture>(width, height);
}

void SoftwareCanvas::Clear(Rgba color) { std::ranges::fill(image_.pixels, color); }

void SoftwareCanvas::Draw(const Batch& batch) {
  // Holds for textures that came from NewTexture.
  const Image& texels = static_cast<const ImageTexture&>(*batch.texture).texels;
  const auto corner = [&](std::size_t i) { return batch.vertices[batch.indices[i]]; };
  for (std::size_t i = 0; i < batch.indices.size(); i += 3) {
    Fill(corner(i), corner(i + 1), corner(i + 2), texels, batch.blend);
  }
}

void SoftwareCanvas::Fill(Vertex a, Vertex b, Vertex c, const Image& texels, Blend blend) {
  // Turns the triangle so that its inside is on the positive side of all three edges, as Covers
  // expects.
  if (Edge(a.position, b.position).At(c.position) < 0) std::swap(b, c);
  const Edge facingA(b.position, c.position), facingB(c.position, a.position), facingC(a.position, b.position);
  // Never zero where it divides: in a triangle without area, the three edges cannot all claim a
  // centre that lies on them, so no pixel is covered.
  const auto whole = static_cast<float>(facingA.At(a.position));
  const glm::ivec2 first(glm::max(glm::min(a.position, glm::min(b.position, c.position)), Vec2(0)));
  const glm::ivec2 last(glm::min(glm::max(a.position, glm::max(b.position, c.position)), Size() - 1.f));
  // The first corner's colour tints the whole triangle; the swap above leaves that corner in
  // place.
  const Channels tint = ChannelsOf(a.color) / kFull;
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const std::int64_t ofA = facingA.AtPixel(x, y), ofB = facingB.AtPixel(x, y), ofC = facingC.AtPixel(x, y);
      if (!facingA.Covers(ofA) || !facingB.Covers(ofB) || !facingC.Covers(ofC)) continue;
      // Each corner weighs as much as the area opposite to it, so a centre right on a has the
      // weights 1, 0, 0.
      const Vec3 weights = Vec3(ofA, ofB, ofC) / whole;
      BlendInto(image_.At(x, y), Sample(texels, a.uv * weights.x + b.uv * weights.y + c.uv * weights.z) * tint, blend);
    }
  }
}

}  // namespace ember
