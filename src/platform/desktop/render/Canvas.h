#pragma once

#include <memory>
#include <vector>

#include "engine/draw/DrawList.h"
#include "platform/desktop/render/Image.h"

namespace ember {

/// A picture that a canvas can draw from, filtered linearly. It must not outlive that canvas.
class Texture {
 public:
  virtual ~Texture() = default;
  /// Replaces the texels from (x, y) on.
  virtual void Write(int x, int y, const Image& image) = 0;
};

struct Vertex {
  /// In the canvas's own pixels.
  Vec2 position;
  Vec2 uv;
  Rgba color;
};

/// The triangles of one draw call.
struct Batch {
  const Texture* texture = nullptr;
  Blend blend = Blend::Normal;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
};

/// What the renderer draws on: the window, or an image in memory.
class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual Vec2 Size() const = 0;
  /// Its texels are undefined until they are written.
  virtual std::unique_ptr<Texture> NewTexture(int width, int height) = 0;
  virtual void Clear(Rgba color) = 0;
  virtual void Draw(const Batch& batch) = 0;
};

}  // namespace ember
