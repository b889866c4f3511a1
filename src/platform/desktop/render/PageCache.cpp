/*
 * Finds room for atlas pages and answers where they lie. Use stamps the page with the current
 * frame and loads it if it has no place; Store then puts it into a slot of the sheet or a texture
 * of its own. EndFrame advances the count by which pages grow idle.
 */
#include "platform/desktop/render/PageCache.h"

#include "engine/base/Log.h"

namespace ember {

PageCache::PageCache(Canvas& canvas, const Atlas& atlas, Sheet sheet)
    : canvas_(canvas), atlas_(atlas), pages_(atlas.PageCount()), sheet_(std::move(sheet)) {}

const PageCache::Place& PageCache::Use(int number) {
  Page& page = pages_.at(number);
  page.lastFrame = frame_;
  if (!page.place) {
    // Stands if the load throws, so that the file is not read again at each use.
    page.place = Place{};
    Guarded([&] { page.place = Store(page, Image::Load(atlas_.PageFile(number))); });
  }
  return *page.place;
}

void PageCache::EndFrame() {
  ++frame_;
  for (Page& page : pages_) {
    // A page on the sheet keeps its slot until FindRoom gives it away.
    if (page.ownTexture && IsIdle(page)) page = {};
  }
}

PageCache::Place PageCache::Store(Page& page, const Image& image) {
  Lease* lease = std::max(image.width, image.height) <= kLargestShared ? FindRoom(image) : nullptr;
  if (!lease) {
    page.ownTexture = canvas_.NewTexture(image.width, image.height);
    page.ownTexture->Write(0, 0, image);
    return {page.ownTexture.get()};
  }
  // The old tenant must load anew, as its texels are overwritten.
  if (lease->tenant) lease->tenant->place.reset();
  lease->tenant = &page;
  return {&sheet_.texture(), sheet_.Write(lease->slot, image)};
}

PageCache::Lease* PageCache::FindRoom(const Image& image) {
  if (const std::optional<Sheet::Slot> slot = sheet_.NewSlot(image)) return &leases_.emplace_back(Lease{*slot});
  const auto area = [](const Lease& lease) { return lease.slot.size.x * lease.slot.size.y; };
  Lease* tightest = nullptr;
  for (Lease& lease : leases_) {
    const bool fits = lease.slot.size.x >= image.width && lease.slot.size.y >= image.height;
    if (fits && IsIdle(*lease.tenant) && (!tightest || area(lease) < area(*tightest))) tightest = &lease;
  }
  return tightest;
}

}  // namespace ember
