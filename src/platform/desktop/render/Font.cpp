/*
 * Finds an installed font through fontconfig, measures its glyphs with FreeType and turns them
 * into white images with the shape in the alpha. Rasterise loads a glyph, shifts its outline,
 * renders it, copies the result into an image with a margin and, if asked, grows the shape. The
 * methods share one face, and its glyph slot is overwritten by the next load, which is why the
 * bitmap is copied out at once.
 */
#include "platform/desktop/render/Font.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Error.h"
#include "platform/desktop/Owned.h"

namespace ember {
namespace {

constexpr char kFontPattern[] = "Noto Sans CJK JP:style=Bold";
constexpr Rgba kClearWhite{255, 255, 255, 0};

/// FreeType measures in 64ths of a pixel.
constexpr float kUnitsPerPixel = 64;
constexpr float kOpaque = 255;

struct FontFile {
  std::string path;
  int faceIndex = 0;
};

FontFile FindFont() {
  const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
  const Owned<FcPattern, FcPatternDestroy> pattern(FcNameParse(reinterpret_cast<const FcChar8*>(kFontPattern)));
  const Owned<FcObjectSet, FcObjectSetDestroy> fields(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
  // Lists only fonts that fit the pattern, where a match would offer a substitute, so an empty
  // list means the font is missing.
  const Owned<FcFontSet, FcFontSetDestroy> fonts(FcFontList(config.get(), pattern.get(), fields.get()));
  FcChar8* path = nullptr;
  if (!fonts || fonts->nfont == 0 || FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &path) != FcResultMatch) {
    throw Error("the font Noto Sans CJK Bold is not installed (Debian: fonts-noto-cjk)");
  }
  // Copied here, because the path belongs to the font set, which is freed on return.
  FontFile file{reinterpret_cast<const char*>(path)};
  FcPatternGetInteger(fonts->fonts[0], FC_INDEX, 0, &file.faceIndex);
  return file;
}

Font::Raster RasterOf(const FT_GlyphSlotRec& glyph, int margin) {
  const FT_Bitmap& bitmap = glyph.bitmap;
  const auto width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
  if (width == 0 || height == 0) return {};
  Image image(width + 2 * margin, height + 2 * margin, kClearWhite);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.At(x + margin, y + margin).a = bitmap.buffer[y * bitmap.pitch + x];
  }
  // FreeType counts bitmap_top upwards from the baseline and the image counts down, hence the
  // minus: a top of 20 with a margin of 3 gives -23.
  return {std::move(image), {glyph.bitmap_left - margin, -glyph.bitmap_top - margin}};
}

// Reads all four neighbours, so the texel must not lie on the image's edge; the loops in Grown
// stay one texel inside.
bool IsOnRim(const Image& shape, int x, int y) {
  return shape.At(x, y).a != 0 &&
         std::min({shape.At(x - 1, y).a, shape.At(x + 1, y).a, shape.At(x, y - 1).a, shape.At(x, y + 1).a}) < kOpaque;
}

void StampDisc(Image& image, int x, int y, float radius) {
  // Texels at the radius or beyond get no cover, so a radius of 2.5 reaches 2 texels. With an
  // outline of 2 the reach is at most 2, within the margin of 3.
  const int reach = static_cast<int>(std::ceil(radius)) - 1;
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      std::uint8_t& alpha = image.At(x + dx, y + dy).a;
      if (alpha == kOpaque) continue;
      const float cover = std::clamp(radius - glm::length(Vec2(dx, dy)), 0.f, 1.f);
      // Taking the larger value keeps a disc's soft edge from thinning what is already there.
      alpha = std::max(alpha, static_cast<std::uint8_t>(cover * kOpaque));
    }
  }
}

/// Rolls a disc along the shape's rim. FreeType's stroker would leave specks in counters narrower than the outline.
Image Grown(const Image& shape, float outline) {
  Image grown = shape;
  for (int y = 1; y < shape.height - 1; ++y) {
    for (int x = 1; x < shape.width - 1; ++x) {
      // The rim is sought in the untouched shape, or stamped texels would count as rim and grow in
      // turn. Faint texels get a smaller disc: an outline of 2 and an alpha of 51 give 2.2.
      if (IsOnRim(shape, x, y)) StampDisc(grown, x, y, outline + shape.At(x, y).a / kOpaque);
    }
  }
  return grown;
}

}  // namespace

// Members are destroyed in reverse order, so the face goes before the library it belongs to.
struct Font::Face {
  Owned<FT_LibraryRec_, FT_Done_FreeType> library;
  Owned<FT_FaceRec_, FT_Done_Face> face;
};

Font::Font() : face_(new Face) {
  const FontFile file = FindFont();
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  // Stops at the first failure. Both handles are stored before the throw, so a library that did
  // start is still released.
  const bool failed = FT_Init_FreeType(&library) || FT_New_Face(library, file.path.c_str(), file.faceIndex, &face);
  face_->library.reset(library);
  face_->face.reset(face);
  if (failed) throw Error("cannot read the font " + file.path);
}

Font::~Font() = default;

bool Font::HasGlyph(char32_t code) { return FT_Get_Char_Index(face_->face.get(), code) != 0; }

float Font::Advance(char32_t code) {
  FT_Face face = face_->face.get();
  FT_Fixed advance = 0;
  FT_Get_Advance(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_SCALE, &advance);
  // In font units over the em, so it is the advance at a size of one pixel: 500 of 1000 units give
  // 0.5.
  return static_cast<float>(advance) / static_cast<float>(face->units_per_EM);
}

Font::Raster Font::Rasterise(char32_t code, int size, float outline, float shift) {
  FT_Face face = face_->face.get();
  // Light hinting sharpens the level strokes and leaves the widths as they were laid out.
  if (FT_Set_Pixel_Sizes(face, 0, size) || FT_Load_Char(face, code, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT))
    return {};
  // Has to come between loading and rendering; a shift of 0.25 moves the outline by 16 units.
  FT_Outline_Translate(&face->glyph->outline, std::lround(shift * kUnitsPerPixel), 0);
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};
  Raster raster = RasterOf(*face->glyph, static_cast<int>(std::ceil(outline)) + 1);
  if (outline > 0) raster.image = Grown(raster.image, outline);
  return raster;
}

}  // namespace ember
