#pragma once

#include <map>

#include "platform/desktop/render/Canvas.h"
#include "platform/desktop/render/Font.h"

namespace ember {

/// The glyphs in use, on one texture that is emptied when it runs over.
class GlyphCache {
 public:
  struct Key {
    char32_t code;
    /// In pixels of the canvas, as for Font::Rasterise.
    int size;
    float outline, shift;

    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    /// About the pen; empty for a blank glyph, and for one that found no room.
    Rect box;
    Rect uvs;
  };

  GlyphCache(Canvas& canvas, Font& font);

  const Texture& texture() const { return *texture_; }
  const Entry& Get(const Key& key);
  /// A glyph found no room.
  bool IsFull() const { return isFull_; }
  /// Makes room; entries from before are void.
  void Clear();
  void EndFrame() { ++framesSinceClear_; }

 private:
  static constexpr int kFirstSide = 1024;
  static constexpr int kLargestSide = 2048;

  /// A row of the texture, filled from the left with glyphs of about one height.
  struct Shelf {
    int y = 0, used = kLargestSide;
  };

  Entry Store(const Font::Raster& raster);

  Canvas& canvas_;
  Font& font_;
  int side_ = kFirstSide;
  std::unique_ptr<Texture> texture_;
  std::map<Key, Entry> entries_;
  /// By height.
  std::map<int, Shelf> openShelves_;
  int usedHeight_ = 0;
  std::int64_t framesSinceClear_ = 0;
  bool isFull_ = false;
};

}  // namespace ember
