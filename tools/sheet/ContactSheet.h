#pragma once

#include <cairo.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/Atlas.h"
#include "engine/rig/Clip.h"

namespace ember {

/// A PNG of captioned poses, set side by side in rows.
class ContactSheet {
 public:
  struct Style {
    float zoom = 1.5f;
    int width = 1600;
    Color back;
  };

  ContactSheet(const Atlas& atlas, Style style) : atlas_(atlas), style_(style) {}

  /// `box` is the part of the pose's plane that the cell shows.
  void Add(std::string caption, std::vector<PosedPicture> pose, Rect box);
  void EndRow();
  void Save(const std::string& file);

 private:
  using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

  struct Cell {
    std::string caption;
    std::vector<PosedPicture> pose;
    Affine toSheet;
    Vec2 corner;
  };

  cairo_surface_t* Page(int page);
  Surface Tinted(const Picture& picture, Color tint);
  void Paint(cairo_t* canvas, const PosedPicture& posed, const Affine& toSheet);

  const Atlas& atlas_;
  Style style_;
  std::vector<Cell> cells_;
  Vec2 pen_{0, 0};
  float height_ = 0;
  std::map<int, Surface> pages_;
};

}  // namespace ember
