#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ember::art {

struct Area {
  int x = 0, y = 0, width = 0, height = 0;
};

/// Pixels with straight alpha.
class Bitmap {
 public:
  struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
  };

  Bitmap(int width, int height) : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

  static Bitmap Render(const std::string& svg, int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  Pixel& At(int x, int y) { return pixels_[y * width_ + x]; }
  const Pixel& At(int x, int y) const { return pixels_[y * width_ + x]; }

  /// The smallest area that holds all that shows, with one clear pixel round it where there is room.
  Area Ink() const;
  /// Gives clear pixels the colour of a neighbour that shows, so that filtering draws no dark fringe.
  void Bleed();
  /// A copy of an area, whose edge pixels are repeated `padding` times outwards.
  Bitmap Cut(Area area, int padding) const;
  void SavePng(const std::string& file) const;

 private:
  const Pixel& Clamped(Area area, int x, int y) const;

  int width_, height_;
  std::vector<Pixel> pixels_;
};

}  // namespace ember::art
