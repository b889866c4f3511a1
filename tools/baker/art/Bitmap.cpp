/*
 * Draws SVG text into pixels and prepares them for an atlas page. Render lets librsvg paint
 * through Cairo and then undoes the multiplied alpha. Bleed has to run before Cut, which copies
 * the colours of clear pixels along with the rest; Ink looks at alpha alone, so it gives the same
 * area before or after Bleed.
 */
#include "baker/art/Bitmap.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <memory>

#include "engine/base/Error.h"

namespace ember::art {
namespace {

/// Cairo keeps a pixel as one word, alpha on top, with the colours multiplied by it.
Bitmap::Pixel Straighten(std::uint32_t word) {
  const std::uint32_t alpha = word >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    // Adding half of alpha rounds to the nearest value: red 64 under alpha 128 gives (64 * 255 +
    // 64) / 128 = 128. The limit of 255 holds for a channel that is greater than its alpha.
    return static_cast<std::uint8_t>(std::min(255u, ((word >> shift & 255) * 255 + alpha / 2) / alpha));
  };
  return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

Bitmap Bitmap::Render(const std::string& svg, int width, int height) {
  // Starts out clear, and is declared before the surface that draws into it so that it is
  // destroyed after it.
  std::vector<std::uint32_t> words(static_cast<std::size_t>(width) * height);
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(words.data()), CAIRO_FORMAT_ARGB32, width,
                                          height, width * sizeof(std::uint32_t)),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};

  g_autoptr(GError) failure = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> drawing(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure), g_object_unref);
  if (!drawing || !rsvg_handle_render_document(drawing.get(), canvas.get(), &viewport, &failure)) {
    throw Error(failure->message);
  }
  // Cairo may hold back drawing until a flush, so this comes before the words are read.
  cairo_surface_flush(surface.get());

  Bitmap bitmap(width, height);
  std::ranges::transform(words, bitmap.pixels_.begin(), Straighten);
  return bitmap;
}

Area Bitmap::Ink() const {
  int left = width_, top = height_, right = 0, bottom = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (At(x, y).a == 0) continue;
      left = std::min(left, std::max(x - 1, 0));
      top = std::min(top, std::max(y - 1, 0));
      // Right and bottom lie one past the area. A lone pixel at (5, 5), away from the edges, gives
      // left 4 and right 7, a width of 3. Bottom needs no maximum because y only grows.
      right = std::max(right, std::min(x + 2, width_));
      bottom = std::min(y + 2, height_);
    }
  }
  return right == 0 ? Area{} : Area{left, top, right - left, bottom - top};
}

void Bitmap::Bleed() {
  const Area whole{0, 0, width_, height_};
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // Pixels filled here keep an alpha of 0 and are never picked as the strongest, so colour
      // spreads by one pixel only and the order of the loops does not matter.
      if (At(x, y).a != 0) continue;
      Pixel strongest;
      for (int i = 0; i < 9; ++i) {
        const Pixel& neighbour = Clamped(whole, x + i % 3 - 1, y + i / 3 - 1);
        if (neighbour.a > strongest.a) strongest = neighbour;
      }
      At(x, y) = {strongest.r, strongest.g, strongest.b, 0};
    }
  }
}

Bitmap Bitmap::Cut(Area area, int padding) const {
  Bitmap cut(area.width + 2 * padding, area.height + 2 * padding);
  // An empty area has no edge pixel to repeat, and Clamped needs a width and a height of at least
  // 1.
  if (area.width == 0) return cut;
  for (int y = 0; y < cut.height_; ++y) {
    for (int x = 0; x < cut.width_; ++x) cut.At(x, y) = Clamped(area, x - padding, y - padding);
  }
  return cut;
}

const Bitmap::Pixel& Bitmap::Clamped(Area area, int x, int y) const {
  // Takes x and y relative to the area: with a width of 3, -1 reads column 0 and 3 reads column 2.
  return At(area.x + std::clamp(x, 0, area.width - 1), area.y + std::clamp(y, 0, area.height - 1));
}

void Bitmap::SavePng(const std::string& file) const {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width_;
  image.height = height_;
  image.format = PNG_FORMAT_RGBA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  if (!png_image_write_to_file(&image, file.c_str(), 0, pixels_.data(), 0, nullptr)) {
    throw Error(file + ": " + image.message);
  }
}

}  // namespace ember::art
