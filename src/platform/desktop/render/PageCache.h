#pragma once

#include <vector>

#include "engine/draw/Atlas.h"
#include "platform/desktop/render/Canvas.h"
#include "platform/desktop/render/Sheet.h"

namespace ember {

/// The atlas pages in use, each read when it is first drawn. They share one sheet, so that a crowd of any figures is
/// one draw call; when that is full, a page takes the slot of one that is no longer drawn.
class PageCache {
 public:
  /// A larger page, like one that finds no slot, gets a texture of its own.
  static constexpr int kLargestShared = 512;
  /// A page that has not been drawn for so long gives up its texture, or its slot when that is wanted.
  static constexpr int kIdleFrames = 60;

  struct Place {
    /// Null for a page that cannot be read, which is logged once.
    const Texture* texture = nullptr;
    /// The page's part of the texture.
    Rect uvs{0, 0, 1, 1};
  };

  PageCache(Canvas& canvas, const Atlas& atlas, Sheet sheet);

  const Place& Use(int number);
  void EndFrame();

 private:
  struct Page {
    std::optional<Place> place;
    std::unique_ptr<Texture> ownTexture;
    std::int64_t lastFrame = 0;
  };
  struct Lease {
    Sheet::Slot slot;
    Page* tenant = nullptr;
  };

  Place Store(Page& page, const Image& image);
  Lease* FindRoom(const Image& image);
  bool IsIdle(const Page& page) const { return frame_ - page.lastFrame >= kIdleFrames; }

  Canvas& canvas_;
  const Atlas& atlas_;
  std::vector<Page> pages_;
  Sheet sheet_;
  std::vector<Lease> leases_;
  std::int64_t frame_ = 0;
};

}  // namespace ember
