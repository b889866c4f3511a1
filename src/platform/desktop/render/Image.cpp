#include "platform/desktop/render/Image.h"

#include <SDL_image.h>

#include "engine/base/Error.h"
#include "platform/desktop/Owned.h"

namespace ember {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

}  // namespace

Image Image::Load(const std::string& file) {
  Surface surface(IMG_Load(file.c_str()));
  if (surface && surface->format->palette) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) throw Error("cannot read " + file + ": " + SDL_GetError());
  Image image(surface->w, surface->h);
  SDL_ConvertPixels(image.width, image.height, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.BytesPerRow());
  return image;
}

void Image::SavePng(const std::string& file) const {
  constexpr int kBitsPerPixel = 32;
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels.data()), width, height,
                                                           kBitsPerPixel, BytesPerRow(), SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw Error("cannot write " + file + ": " + SDL_GetError());
  }
}

}  // namespace ember
