#pragma once

#include <map>

#include "platform/desktop/render/Canvas.h"
#include "platform/desktop/render/Font.h"
#include "platform/desktop/render/Sheet.h"

namespace ember {

/// The glyphs in use, on a sheet that is emptied when it runs over.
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

  GlyphCache(Canvas& canvas, Font& font, Sheet sheet) : canvas_(canvas), font_(font), sheet_(std::move(sheet)) {}

  const Texture& texture() const { return sheet_.texture(); }
  const Entry& Get(const Key& key);
  /// A glyph found no room.
  bool IsFull() const { return isFull_; }
  /// Makes room; entries from before are void.
  void Clear();
  void EndFrame() { ++framesSinceClear_; }

 private:
  Entry Store(const Font::Raster& raster);

  Canvas& canvas_;
  Font& font_;
  Sheet sheet_;
  /// Takes over from the first sheet when that proves too small.
  std::unique_ptr<Texture> ownTexture_;
  std::map<Key, Entry> entries_;
  std::int64_t framesSinceClear_ = 0;
  bool isFull_ = false;
};

}  // namespace ember
