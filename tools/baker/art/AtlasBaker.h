#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "baker/art/Packer.h"
#include "baker/art/Sources.h"

namespace ember::art {

/// Renders every sprite of one atlas, and writes its pages and its index.
class AtlasBaker {
 public:
  /// Throws an Error that names the file and the symbol when one cannot be drawn.
  explicit AtlasBaker(const Sources& sources);

  /// Writes `<name>.index` and `<name>-<page>.png`.
  void Save(const std::string& folder, const std::string& name);

 private:
  /// Pixels on a page, shared by all sprites that come out alike.
  struct Cell {
    Bitmap bitmap;
    Area ink;
    Packer::Place place;
  };

  struct Sprite {
    std::array<float, 4> box;
    std::array<float, 4> slice;
    const Cell* cell;
  };

  void AddSymbol(const Sources::Symbol& symbol);
  void AddSprite(const Sources::Symbol& symbol, const Variables& variables);
  const Cell& CellFor(const std::string& svg, int width, int height, bool trimmed);
  std::vector<Bitmap> Pack();
  static std::string IndexLine(const std::string& name, const Sprite& sprite, const std::vector<Bitmap>& pages);

  const Sources& sources_;
  std::map<std::string, Cell> cells_;
  std::map<std::string, Sprite> sprites_;
};

}  // namespace ember::art
