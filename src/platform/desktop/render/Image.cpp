/*
 * Reads and writes PNG files through libpng's simplified API, as RGBA with eight bits a channel,
 * which is the layout of Rgba in memory.
 */
#include "platform/desktop/render/Image.h"

#include <png.h>

#include "engine/base/Error.h"

namespace ember {

Image Image::Load(const std::string& file) {
  png_image png{.version = PNG_IMAGE_VERSION};
  if (png_image_begin_read_from_file(&png, file.c_str())) {
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    // A row stride of 0 means rows without gaps, as they lie in pixels.
    if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return image;
  }
  // Reached when either call fails.
  throw Error("cannot read " + file + ": " + png.message);
}

void Image::SavePng(const std::string& file) const {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(width),
                .height = static_cast<png_uint_32>(height),
                .format = PNG_FORMAT_RGBA};
  if (!png_image_write_to_file(&png, file.c_str(), 0, pixels.data(), 0, nullptr)) {
    throw Error("cannot write " + file + ": " + png.message);
  }
}

}  // namespace ember
