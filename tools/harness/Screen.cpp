/*
 * Takes a snapshot of what the running engine shows, so that a script can ask about texts,
 * pictures and controls. Read walks the placed graphics and Note keeps the labels and sprites that
 * can be seen, while ReachableControls picks the controls that a tap would get to. The lists run
 * from back to front, and the lookups rely on that: they search from the end to find the frontmost
 * match.
 */
#include "harness/Screen.h"

#include <algorithm>
#include <cctype>

#include "engine/draw/Placement.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace ember {
namespace {

/// The length of the colour markup at the start of a text; 0 for none.
std::size_t MarkupLength(std::string_view text) {
  constexpr std::string_view kEnd = "[-]";
  constexpr std::size_t kDigits = 6;
  if (text.starts_with(kEnd)) return kEnd.size();
  // A colour is a bracket, six hex digits and a bracket: in "[ff0000]Hi" the first ']' is at 7,
  // and the markup is 8 long. A '[' that is never closed finds no ']' and counts as plain text.
  const bool isColor = text.starts_with('[') && text.find(']') == kDigits + 1 &&
                       std::ranges::all_of(text.substr(1, kDigits), [](unsigned char c) { return std::isxdigit(c); });
  return isColor ? kDigits + 2 : 0;
}

std::string WithoutMarkup(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    const std::size_t markup = MarkupLength(text);
    if (markup == 0) plain += text.front();
    // Takes at least one character, or the loop would never end on plain text.
    text.remove_prefix(std::max<std::size_t>(markup, 1));
  }
  return plain;
}

void Note(Screen& screen, const Graphic& graphic, const Placement& placement) {
  const auto* label = dynamic_cast<const Label*>(&graphic);
  const auto* sprite = dynamic_cast<const Sprite*>(&graphic);
  // The graphic's own alpha and the inherited one multiply, so either at 0 hides it.
  if ((!label && !sprite) || graphic.color.a * placement.alpha <= 0) return;
  const Rect rect = placement.Visible(graphic.Box());
  if (rect.IsEmpty()) return;
  if (label && !label->Layout().glyphs.empty()) {
    // The length of the transform's y axis is its vertical scale: a font size of 20 under a scale
    // of 1.5 is seen as 30.
    const float size = label->Layout().fontSize * glm::length(placement.toScreen.y);
    screen.labels.push_back({graphic.object().Path(), WithoutMarkup(label->Text()), rect, label->Layout().fits, size});
  } else if (sprite && sprite->GetPicture()) {
    screen.sprites.push_back({graphic.object().Path(), std::string(sprite->SpriteName()), rect});
  }
}

template <class Seen, class Matches>
const Seen* Frontmost(const std::vector<Seen>& all, Matches matches) {
  const auto found = std::find_if(all.rbegin(), all.rend(), matches);
  // Points into the searched list, so the answer lives no longer than the Screen it came from.
  return found == all.rend() ? nullptr : &*found;
}

}  // namespace

Screen Screen::Read() {
  Screen screen{.scene = scenes().ActiveName()};
  for (const auto& [graphic, placement] : PlaceGraphics()) Note(screen, *graphic, placement);
  screen.controls = ReachableControls();
  return screen;
}

bool Screen::Shows(std::string_view text) const {
  return Frontmost(labels, [&](const SeenLabel& label) { return label.text.find(text) != std::string::npos; });
}

const Screen::SeenLabel* Screen::LabelAt(std::string_view pathSuffix) const {
  return Frontmost(labels, [&](const SeenLabel& label) { return PathEndsWith(label.path, pathSuffix); });
}

const Screen::SeenSprite* Screen::SpriteNamed(std::string_view name) const {
  return Frontmost(sprites, [&](const SeenSprite& sprite) { return sprite.name == name; });
}

std::vector<Screen::SeenControl> ReachableControls() {
  // Controls that do not answer are gathered too, since they can still cover one that does.
  std::vector<std::pair<const Control*, Rect>> boxes;
  for (const auto& [control, placement] : PlaceControls()) {
    if (const Rect box = placement.Visible(control->Box()); !box.IsEmpty()) boxes.emplace_back(control, box);
  }
  std::vector<Screen::SeenControl> reachable;
  for (auto each = boxes.begin(); each != boxes.end(); ++each) {
    // Just the controls drawn later can cover this one, and just its centre counts: one that is
    // half hidden stays reachable while its centre is free.
    const auto covers = [centre = each->second.Centre()](const auto& above) { return above.second.Contains(centre); };
    if (each->first->Answers() && std::none_of(each + 1, boxes.end(), covers)) {
      reachable.push_back({each->first->object().Path(), each->second});
    }
  }
  return reachable;
}

bool PathEndsWith(std::string_view path, std::string_view suffix) {
  // Equality is asked first, because the index would wrap around when both have the same length.
  // For "Menu/Row/Buy" and "Row/Buy" it looks at index 4, which is the '/'.
  return path.ends_with(suffix) && (path == suffix || path[path.size() - suffix.size() - 1] == '/');
}

Control* TopControlAt(Vec2 pixel) {
  const std::vector<Control*> controls = ControlsAt(pixel);
  return controls.empty() ? nullptr : controls.front();
}

}  // namespace ember
