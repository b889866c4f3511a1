#pragma once

#include <vector>

#include "engine/draw/Atlas.h"
#include "platform/desktop/render/Canvas.h"

namespace ember {

/// The atlas pages in use: each is loaded when it is first drawn, and dropped when it has long gone unused.
class PageCache {
 public:
  static constexpr int kIdleFrames = 20 * 60;

  PageCache(Canvas& canvas, const Atlas& atlas) : canvas_(canvas), atlas_(atlas), pages_(atlas.PageCount()) {}

  /// Null for a page that cannot be read, which is logged once.
  const Texture* Use(int page);
  void EndFrame();

 private:
  struct Page {
    std::unique_ptr<Texture> texture;
    int framesLeft = 0;
  };

  std::unique_ptr<Texture> Load(int page);

  Canvas& canvas_;
  const Atlas& atlas_;
  std::vector<Page> pages_;
};

}  // namespace ember
