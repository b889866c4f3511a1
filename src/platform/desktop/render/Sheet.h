#pragma once

#include <glm/vec2.hpp>
#include <map>
#include <optional>

#include "platform/desktop/render/Canvas.h"

namespace ember {

/// A band of a texture that is filled with small images, in rows of about one height.
class Sheet {
 public:
  /// Room for one image, in texels.
  struct Slot {
    glm::ivec2 corner, size;
  };

  /// The band goes from the row `top` to the one before `bottom`.
  Sheet(Texture& texture, glm::ivec2 textureSize, int top, int bottom)
      : texture_(&texture), textureSize_(textureSize), top_(top), bottom_(bottom) {}

  const Texture& texture() const { return *texture_; }
  /// Nothing when the sheet is full.
  std::optional<Slot> NewSlot(const Image& image);
  /// Answers the texture coordinates of the image less `margin` texels all round.
  Rect Write(const Slot& slot, const Image& image, float margin = 0);
  /// Slots from before are void.
  void Clear() { *this = Sheet(*texture_, textureSize_, top_, bottom_); }

 private:
  Texture* texture_;
  glm::ivec2 textureSize_;
  int top_, bottom_;
  int nextRow_ = top_;
  /// Where the next image goes, by the height of the row.
  std::map<int, glm::ivec2> openRows_;
};

}  // namespace ember
