#pragma once

#include <array>
#include <map>
#include <string>

#include "baker/art/Bitmap.h"
#include "baker/art/Sources.h"

namespace ember::art {

/// Renders every sprite of one atlas, and writes its pages and its index.
class AtlasBaker {
 public:
  /// Throws an Error that names the file and the symbol when one cannot be drawn.
  explicit AtlasBaker(const Sources& sources);

  /// Writes `<name>.index` and `<name>/<page>.png`.
  void Save(const std::string& folder, const std::string& name) const;

 private:
  /// The pixels of one page, shared by all sprites that come out alike.
  struct Cell {
    Bitmap bitmap;
    Area ink;
    std::size_t page;
  };

  struct Sprite {
    std::array<float, 4> box;
    std::array<float, 4> slice;
    const Cell* cell;
  };

  void AddSymbol(const Sources::Symbol& symbol);
  void AddSprite(const Sources::Symbol& symbol, const Variables& variables);
  const Cell& CellFor(const std::string& svg, int width, int height, bool trimmed);
  static std::string IndexLine(const std::string& name, const Sprite& sprite);

  const Sources& sources_;
  std::map<std::string, Cell> cells_;
  std::map<std::string, Sprite> sprites_;
};

}  // namespace ember::art
