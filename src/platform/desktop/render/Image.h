#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ember {

/// One texel, with straight alpha.
struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Rgba&) const = default;
};

/// Pixels in memory, row by row from the top.
struct Image {
  int width = 0, height = 0;
  std::vector<Rgba> pixels;

  Image() = default;
  Image(int w, int h, Rgba fill = {}) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

  Rgba& At(int x, int y) { return pixels[y * width + x]; }
  const Rgba& At(int x, int y) const { return pixels[y * width + x]; }
  int BytesPerRow() const { return width * static_cast<int>(sizeof(Rgba)); }

  /// Both throw an Error that names the file.
  static Image Load(const std::string& file);
  void SavePng(const std::string& file) const;
};

}  // namespace ember
