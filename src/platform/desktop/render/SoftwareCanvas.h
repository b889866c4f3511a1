#pragma once

#include "platform/desktop/render/Canvas.h"

namespace ember {

/// Draws into an image as a graphics card would. SDL's own software triangles know neither filtering nor fractions of
/// a pixel, so their pictures would not show what a player sees.
class SoftwareCanvas : public Canvas {
 public:
  SoftwareCanvas(int width, int height) : image_(width, height) {}

  const Image& image() const { return image_; }

  Vec2 Size() const override { return {image_.width, image_.height}; }
  std::unique_ptr<Texture> NewTexture(int width, int height) override;
  void Clear(Rgba color) override;
  void Draw(const Batch& batch) override;

 private:
  void Fill(Vertex a, Vertex b, Vertex c, const Image& texels, Blend blend);

  Image image_;
};

}  // namespace ember
