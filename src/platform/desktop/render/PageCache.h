#pragma once

#include <future>
#include <vector>

#include "engine/draw/Atlas.h"
#include "platform/desktop/render/Canvas.h"

namespace ember {

/// The atlas pages in use: each is loaded when it is first drawn, and dropped when it has long gone unused.
class PageCache {
 public:
  static constexpr int kIdleFrames = 20 * 60;

  PageCache(Canvas& canvas, const Atlas& atlas) : canvas_(canvas), atlas_(atlas), pages_(atlas.PageCount()) {}

  /// Starts to read a page, so that those which a frame lacks are decoded side by side.
  void Expect(int page);
  /// Null for a page that cannot be read, which is logged once.
  const Texture* Use(int page);
  void EndFrame();

 private:
  struct Page {
    std::future<Image> reading;
    std::unique_ptr<Texture> texture;
    int framesLeft = 0;
  };

  std::unique_ptr<Texture> Upload(const Image& image);

  Canvas& canvas_;
  const Atlas& atlas_;
  std::vector<Page> pages_;
};

}  // namespace ember
