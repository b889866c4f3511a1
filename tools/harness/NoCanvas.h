#pragma once

#include "engine/base/Error.h"
#include "platform/desktop/render/Canvas.h"

namespace ember {

/// Takes what a window would, and draws nothing. A write past the edge of a texture is an Error.
class NoCanvas : public Canvas {
 public:
  explicit NoCanvas(Vec2 size = kScreen.Size()) : size_(size) {}

 private:
  struct NoTexture : Texture {
    NoTexture(int columns, int rows) : width(columns), height(rows) {}

    void Write(int x, int y, const Image& image) override {
      if (x < 0 || y < 0 || x + image.width > width || y + image.height > height) {
        throw Error("an image was written past the edge of its texture");
      }
    }

    int width, height;
  };

  Vec2 Size() const override { return size_; }
  std::unique_ptr<Texture> NewTexture(int width, int height) override {
    return std::make_unique<NoTexture>(width, height);
  }
  void Clear(Rgba) override {}
  void Draw(const Batch&) override {}

  Vec2 size_;
};

}  // namespace ember
