/*
 * Puts each rectangle at the right end of the first shelf with room, or else starts a shelf below
 * those on a page.
 */
#include "baker/art/Packer.h"

#include <algorithm>

namespace ember::art {

Packer::Place Packer::Add(int width, int height) {
  Shelf& shelf = ShelfFor(width, height);
  const Place place = shelf.next;
  shelf.next.x += width;
  pages_[place.page].width = std::max(pages_[place.page].width, shelf.next.x);
  return place;
}

Packer::Shelf& Packer::ShelfFor(int width, int height) {
  for (Shelf& shelf : shelves_) {
    // After 100x50, a 60x40 goes to x 100 on the same shelf, but a 30x60 is too tall and starts
    // one at y 50.
    if (height <= shelf.height && shelf.next.x + width <= kPageSize) return shelf;
  }
  auto page = std::ranges::find_if(pages_, [&](Area used) { return used.height + height <= kPageSize; });
  if (page == pages_.end()) page = pages_.emplace(page);
  const Place start{static_cast<int>(page - pages_.begin()), 0, page->height};
  page->height += height;
  return shelves_.emplace_back(Shelf{start, height});
}

}  // namespace ember::art
