#include "platform/desktop/render/Font.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <cmath>

#include "engine/base/Error.h"
#include "platform/desktop/Owned.h"

namespace ember {
namespace {

constexpr char kFontPattern[] = "Noto Sans CJK JP:style=Bold";
constexpr Rgba kClearWhite{255, 255, 255, 0};

using Shape = Owned<FT_GlyphRec_, FT_Done_Glyph>;

/// FreeType measures in 64ths of a pixel.
FT_Pos Fixed(float pixels) { return std::lround(pixels * 64); }

struct FontFile {
  std::string path;
  int faceIndex = 0;
};

FontFile FindFont() {
  const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
  const Owned<FcPattern, FcPatternDestroy> pattern(FcNameParse(reinterpret_cast<const FcChar8*>(kFontPattern)));
  const Owned<FcObjectSet, FcObjectSetDestroy> fields(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
  const Owned<FcFontSet, FcFontSetDestroy> fonts(FcFontList(config.get(), pattern.get(), fields.get()));
  FcChar8* path = nullptr;
  if (!fonts || fonts->nfont == 0 || FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &path) != FcResultMatch) {
    throw Error("the font Noto Sans CJK Bold is not installed (Debian: fonts-noto-cjk)");
  }
  FontFile file{reinterpret_cast<const char*>(path)};
  FcPatternGetInteger(fonts->fonts[0], FC_INDEX, 0, &file.faceIndex);
  return file;
}

/// FreeType's steps leave their source alone and put a new glyph in the place of the pointer that they are given.
template <class Step>
bool Transform(Shape& shape, Step step) {
  FT_Glyph result = shape.get();
  if (step(&result) != 0) return false;
  shape.reset(result);
  return true;
}

Font::Raster RasterOf(const FT_BitmapGlyphRec& glyph) {
  const auto width = static_cast<int>(glyph.bitmap.width), height = static_cast<int>(glyph.bitmap.rows);
  if (width == 0 || height == 0) return {};
  Font::Raster raster{Image(width + 2, height + 2, kClearWhite), {glyph.left - 1, -glyph.top - 1}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) raster.image.At(x + 1, y + 1).a = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
  }
  return raster;
}

}  // namespace

struct Font::Face {
  Owned<FT_LibraryRec_, FT_Done_FreeType> library;
  Owned<FT_FaceRec_, FT_Done_Face> face;
  Owned<FT_StrokerRec_, FT_Stroker_Done> stroker;
};

Font::Font() : face_(new Face) {
  const FontFile file = FindFont();
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
  const bool failed = FT_Init_FreeType(&library) || FT_New_Face(library, file.path.c_str(), file.faceIndex, &face) ||
                      FT_Stroker_New(library, &stroker);
  face_->library.reset(library);
  face_->face.reset(face);
  face_->stroker.reset(stroker);
  if (failed) throw Error("cannot read the font " + file.path);
}

Font::~Font() = default;

bool Font::HasGlyph(char32_t code) { return FT_Get_Char_Index(face_->face.get(), code) != 0; }

float Font::Advance(char32_t code) {
  FT_Face face = face_->face.get();
  FT_Fixed advance = 0;
  FT_Get_Advance(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_SCALE, &advance);
  return static_cast<float>(advance) / static_cast<float>(face->units_per_EM);
}

Font::Raster Font::Rasterise(char32_t code, int size, float outline, float shift) {
  FT_Face face = face_->face.get();
  // Light hinting sharpens the level strokes and leaves the widths as they were laid out.
  if (FT_Set_Pixel_Sizes(face, 0, size) || FT_Load_Char(face, code, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT)) return {};
  FT_Outline_Translate(&face->glyph->outline, Fixed(shift), 0);
  FT_Glyph loaded = nullptr;
  if (FT_Get_Glyph(face->glyph, &loaded) != 0) return {};
  Shape shape(loaded);
  if (outline > 0) {
    FT_Stroker stroker = face_->stroker.get();
    FT_Stroker_Set(stroker, Fixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    Transform(shape, [&](FT_Glyph* glyph) { return FT_Glyph_StrokeBorder(glyph, stroker, false, false); });
  }
  const auto render = [](FT_Glyph* glyph) { return FT_Glyph_To_Bitmap(glyph, FT_RENDER_MODE_NORMAL, nullptr, false); };
  return Transform(shape, render) ? RasterOf(*reinterpret_cast<FT_BitmapGlyph>(shape.get())) : Raster{};
}

}  // namespace ember
