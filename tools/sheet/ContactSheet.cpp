/*
 * Lays out captioned poses in rows and paints them with Cairo into one PNG. Add only records a
 * cell and its place, because the image cannot be made before its full height is known; Save makes
 * it and paints the cells in the order they were added. Paint cuts each picture out of its atlas
 * page, tints the cut and draws it through the cell's transform. Pages are read once and kept for
 * later pictures.
 */
#include "sheet/ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Error.h"

namespace ember {
namespace {

constexpr float kGap = 6, kCaptionHeight = 14, kFontSize = 11, kLetterWidth = 6;

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Canvas CanvasOn(cairo_surface_t* surface) { return {cairo_create(surface), cairo_destroy}; }

}  // namespace

void ContactSheet::Add(std::string caption, std::vector<PosedPicture> pose, Rect box) {
  // The caption's width is an estimate by its length. A box 40 wide at zoom 1.5 takes 60, a
  // caption of 12 letters takes 72, so the cell is 78 wide with its gap.
  const float width = std::max(box.w * style_.zoom, caption.size() * kLetterWidth) + kGap;
  // A cell wider than the sheet still gets a row, and is cut off at the right edge.
  if (pen_.x + width > style_.width) EndRow();
  // Puts the box's top left corner just under the caption: with box.x at -20 and zoom 1.5, the
  // origin lies 30 to the right of the pen, and -20 lands on the pen.
  const Vec2 origin = pen_ + Vec2(0, kCaptionHeight) - Vec2(box.x, box.y) * style_.zoom;
  cells_.push_back({std::move(caption), std::move(pose), Affine::Of(origin, 0, Vec2(style_.zoom)), pen_});
  pen_.x += width;
  height_ = std::max(height_, pen_.y + kCaptionHeight + box.h * style_.zoom + kGap);
}

// The height is the lowest edge of any cell so far, so the tallest cell of a row decides where the
// next row starts.
void ContactSheet::EndRow() { pen_ = {0, height_}; }

void ContactSheet::Save(const std::string& file) {
  if (cells_.empty()) throw Error("there is nothing to show");
  const Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, style_.width, height_), cairo_surface_destroy);
  const Canvas canvas = CanvasOn(sheet.get());
  cairo_set_source_rgb(canvas.get(), style_.back.r, style_.back.g, style_.back.b);
  cairo_paint(canvas.get());
  // For the captions. It is set once, because Paint restores the canvas after changing the source.
  cairo_set_source_rgb(canvas.get(), 1, 1, 1);
  cairo_set_font_size(canvas.get(), kFontSize);
  for (const Cell& cell : cells_) {
    for (const PosedPicture& posed : cell.pose) Paint(canvas.get(), posed, cell.toSheet);
    // Cairo places text by its baseline, hence the step down by the font size.
    cairo_move_to(canvas.get(), cell.corner.x, cell.corner.y + kFontSize);
    cairo_show_text(canvas.get(), cell.caption.c_str());
  }
  if (cairo_surface_write_to_png(sheet.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
    throw Error("cannot write " + file);
}

// The page stays owned by pages_, so callers must not destroy it.
cairo_surface_t* ContactSheet::Page(int page) {
  if (!pages_.contains(page)) {
    pages_.emplace(page,
                   Surface(cairo_image_surface_create_from_png(atlas_.PageFile(page).c_str()), cairo_surface_destroy));
  }
  return pages_.at(page).get();
}

ContactSheet::Surface ContactSheet::Tinted(const Picture& picture, Color tint) {
  cairo_surface_t* page = Page(picture.page);
  const float pageWidth = cairo_image_surface_get_width(page), pageHeight = cairo_image_surface_get_height(page);
  // Picture edges are fractions of the page: from 0.25 to 0.5 on a page 1024 wide gives a cut of
  // 256, starting at 256.
  const int width = std::lround((picture.u1 - picture.u0) * pageWidth);
  const int height = std::lround((picture.v1 - picture.v0) * pageHeight);
  Surface cut(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  const Canvas canvas = CanvasOn(cut.get());
  cairo_set_source_surface(canvas.get(), page, -std::round(picture.u0 * pageWidth),
                           -std::round(picture.v0 * pageHeight));
  cairo_paint(canvas.get());
  cairo_surface_flush(cut.get());

  const float factors[] = {tint.b, tint.g, tint.r, 1};  // in the order of a pixel's bytes
  unsigned char* bytes = cairo_image_surface_get_data(cut.get());
  // Alpha keeps its value here, and Paint applies the tint's own alpha later. Pixels take four
  // bytes and rows have no padding in this format, so one loop covers them all. Cairo must be
  // flushed before its bytes are touched, and told of the change after.
  for (int i = 0; i < width * height * 4; ++i) bytes[i] = static_cast<unsigned char>(bytes[i] * factors[i % 4]);
  cairo_surface_mark_dirty(cut.get());
  return cut;
}

void ContactSheet::Paint(cairo_t* canvas, const PosedPicture& posed, const Affine& toSheet) {
  const Picture& picture = *posed.picture;
  if (picture.inkWidth <= 0) return;
  const Surface cut = Tinted(picture, posed.color);
  // The size of one texel in the picture's units: ink 30 wide cut from 60 texels gives 0.5.
  const Vec2 texel(picture.inkWidth / cairo_image_surface_get_width(cut.get()),
                   picture.inkHeight / cairo_image_surface_get_height(cut.get()));
  // Read from right to left: from texels to the picture, to the pose, to the sheet.
  const Affine place = toSheet * posed.transform * Affine::Of({picture.inkLeft, picture.inkTop}, 0, texel);
  const cairo_matrix_t matrix{place.x.x, place.x.y, place.y.x, place.y.y, place.origin.x, place.origin.y};
  // Cairo gives up on a canvas for good when it meets a transform that flattens the plane.
  constexpr double kLeastArea = 1e-4;
  if (std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx) < kLeastArea) return;

  cairo_save(canvas);
  cairo_set_matrix(canvas, &matrix);
  cairo_set_operator(canvas, posed.blend == Blend::Additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
  cairo_set_source_surface(canvas, cut.get(), 0, 0);
  cairo_paint_with_alpha(canvas, posed.color.a);
  cairo_restore(canvas);
}

}  // namespace ember
