#pragma once

#include "engine/draw/Graphic.h"
#include "engine/widgets/TextLayout.h"

namespace ember {

/// A text, on a canvas or out in the world. It is laid out only when it is drawn.
class Label : public Graphic {
 public:
  explicit Label(std::string text = {}) : text_(std::move(text)) {}

  TextStyle style;
  /// Pixels around each glyph.
  float outline = 0;
  Color outlineColor = kBlack;

  void SetText(std::string_view text);
  const std::string& Text() const { return text_; }
  const TextLayout& Layout() const;

  void Draw(Painter& painter) override;
  Rect Box() const override { return Layout().bounds; }

 private:
  std::string text_;
  mutable TextLayout layout_;
  mutable TextStyle laidOutStyle_;
  mutable bool isStale_ = true;
};

}  // namespace ember
