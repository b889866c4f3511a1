#pragma once

#include "engine/base/Math.h"

namespace ember {

/// A finish on top of a graphic's own colour, such as a card's grade.
struct Material {
  Color tint = kWhite;
  /// Light that pulses over a sprite; clear for none.
  Color shine = kClear;
  /// Added to the object's draw order.
  int renderQueue = 0;

  bool operator==(const Material&) const = default;
};

}  // namespace ember
