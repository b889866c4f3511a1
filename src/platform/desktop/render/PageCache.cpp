#include "platform/desktop/render/PageCache.h"

#include "engine/base/Log.h"

namespace ember {

void PageCache::Expect(int page) {
  Page& slot = pages_.at(page);
  if (slot.framesLeft == 0) slot.reading = std::async(std::launch::async, Image::Load, atlas_.PageFile(page));
  slot.framesLeft = kIdleFrames;
}

const Texture* PageCache::Use(int page) {
  Expect(page);
  Page& slot = pages_[page];
  if (slot.reading.valid()) Guarded([&] { slot.texture = Upload(slot.reading.get()); });
  return slot.texture.get();
}

void PageCache::EndFrame() {
  for (Page& page : pages_) {
    if (page.framesLeft > 0 && --page.framesLeft == 0) page.texture.reset();
  }
}

std::unique_ptr<Texture> PageCache::Upload(const Image& image) {
  std::unique_ptr<Texture> texture = canvas_.NewTexture(image.width, image.height);
  texture->Write(0, 0, image);
  return texture;
}

}  // namespace ember
