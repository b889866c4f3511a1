#include "platform/desktop/render/PageCache.h"

#include "engine/base/Log.h"

namespace ember {

const Texture* PageCache::Use(int page) {
  Page& slot = pages_.at(page);
  if (slot.framesLeft == 0) Guarded([&] { slot.texture = Load(page); });
  slot.framesLeft = kIdleFrames;
  return slot.texture.get();
}

void PageCache::EndFrame() {
  for (Page& page : pages_) {
    if (page.framesLeft > 0 && --page.framesLeft == 0) page.texture.reset();
  }
}

std::unique_ptr<Texture> PageCache::Load(int page) {
  const Image image = Image::Load(atlas_.PageFile(page));
  std::unique_ptr<Texture> texture = canvas_.NewTexture(image.width, image.height);
  texture->Write(0, 0, image);
  return texture;
}

}  // namespace ember
