/*
 * Caches the laid-out text: SetText only marks it stale, and Layout, which both Draw and Box go
 * through, sets it again when the text or the style has changed.
 */
#include "engine/widgets/Label.h"

#include "engine/Host.h"
#include "engine/draw/Painter.h"

namespace ember {

void Label::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  isStale_ = true;
}

const TextLayout& Label::Layout() const {
  // The style is a public field without a setter, so a change is found by comparing it here.
  if (std::exchange(isStale_, false) || style != laidOutStyle_) {
    layout_ = LayOutText(text_, style, *host().typeface);
    laidOutStyle_ = style;
  }
  return layout_;
}

void Label::Draw(Painter& painter) {
  const TextLayout& layout = Layout();
  if (layout.glyphs.empty()) return;
  const Rect withOutline = Rect::Around(layout.bounds.Centre(), layout.bounds.Size() + 2 * outline);
  painter.Draw(DrawText{&layout.glyphs, {}, layout.fontSize, outline, outlineColor}, withOutline);
}

}  // namespace ember
