#pragma once

#include <vector>

#include "baker/art/Bitmap.h"

namespace ember::art {

/// Finds room for rectangles on pages, in shelves. It packs best when the tallest come first.
class Packer {
 public:
  static constexpr int kPageSize = 2048;

  struct Place {
    int page = 0, x = 0, y = 0;
  };

  Place Add(int width, int height);
  /// How much of each page is used.
  const std::vector<Area>& pages() const { return pages_; }

 private:
  struct Shelf {
    Place next;
    int height;
  };

  Shelf& ShelfFor(int width, int height);

  std::vector<Shelf> shelves_;
  std::vector<Area> pages_;
};

}  // namespace ember::art
