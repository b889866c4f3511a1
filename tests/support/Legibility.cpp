/*
 * Checks the interface as it stands at the moment of the call and keeps nothing between calls.
 * Both entry points start from PlaceLabels, which narrows the placed graphics to visible labels on
 * canvas cameras. LegibilityFaults measures each label, compares it with those after it and then
 * sizes up the controls, while LatinWords splits the same labels' texts into words.
 */
#include "support/Legibility.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/draw/Camera.h"
#include "engine/draw/Placement.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Label.h"

namespace ember {
namespace {

constexpr float kSmallestText = 17, kSmallestControl = 56;
/// For rounding, in pixels.
constexpr float kSlack = 0.1f;
/// A line's box is taller than its letters, by this share of the font size above and below.
constexpr float kLeading = 0.2f;

bool IsInterface(const Placement& placement) { return cameras().At(placement.camera).usesCanvas; }

std::vector<Placed<Label>> PlaceLabels() {
  std::vector<Placed<Label>> labels;
  for (const auto& [graphic, placement] : PlaceGraphics()) {
    auto* label = dynamic_cast<Label*>(graphic);
    if (label && IsInterface(placement) && placement.alpha > 0 && !label->Layout().glyphs.empty()) {
      labels.push_back({label, placement});
    }
  }
  return labels;
}

// At a font size of 20 the box loses 2 * 0.2 * 20 = 8 px of height, 4 above and 4 below, and keeps
// its width. With full boxes, lines that merely stand close together would count as overlapping.
Rect InkOf(const Placed<Label>& label) {
  const Rect box = label.component->Box();
  const Vec2 leading(0, 2 * kLeading * label.component->Layout().fontSize);
  return label.placement.toScreen.Bounds(Rect::Around(box.Centre(), box.Size() - leading));
}

std::string CanvasOf(const Label& label) {
  const std::string path = label.object().Path();
  // Cuts at the second slash, so a/b/c gives a/b; a path with fewer slashes stays whole.
  return path.substr(0, path.find('/', path.find('/') + 1));
}

/// The board's swords and the texts that float up from things pass over anything.
bool Roams(const Label& label) {
  const std::string path = label.object().Path();
  return path.find("/pieces/") != std::string::npos || path.find("/infolabel") != std::string::npos;
}

/// A window may cover what is on another canvas, and a list what has scrolled out of it.
bool Overlap(const Placed<Label>& a, const Placed<Label>& b) {
  Rect shared = InkOf(a).Intersection(InkOf(b));
  // Clips of equal size are left out of it, so two rows of one list are compared even where they
  // have scrolled out of sight.
  if (a.placement.clip.Size() != b.placement.clip.Size()) {
    shared = shared.Intersection(a.placement.clip).Intersection(b.placement.clip);
  }
  return !shared.IsEmpty() && CanvasOf(*a.component) == CanvasOf(*b.component) && !Roams(*a.component) &&
         !Roams(*b.component);
}

}  // namespace

std::vector<std::string> LegibilityFaults() {
  std::vector<std::string> faults;
  const std::vector<Placed<Label>> labels = PlaceLabels();
  for (auto each = labels.begin(); each != labels.end(); ++each) {
    const Label& label = *each->component;
    const auto note = [&](const std::string& fault) {
      faults.push_back(fmt::format("{} \"{}\" {}", label.object().Path(), label.Text(), fault));
    };
    if (!label.Layout().fits) note("is cut off");
    if (const float size = label.Layout().fontSize; size < kSmallestText - kSlack) note(fmt::format("is {} px", size));
    // Starting after the current label notes each pair once, under the path of the earlier one.
    for (auto other = each + 1; other != labels.end(); ++other) {
      if (Overlap(*each, *other)) note("lies under " + other->component->object().Path());
    }
  }
  for (const auto& [control, placement] : PlaceControls()) {
    const Rect box = control->Box();
    if (IsInterface(placement) && control->Answers() && std::min(box.w, box.h) < kSmallestControl - kSlack) {
      faults.push_back(fmt::format("{} is {} x {} px", control->object().Path(), box.w, box.h));
    }
  }
  return faults;
}

std::vector<std::pair<std::string, std::string>> LatinWords() {
  std::vector<std::pair<std::string, std::string>> words;
  for (const auto& [label, placement] : PlaceLabels()) {
    std::string run;
    bool isMarkup = false;
    for (const unsigned char c : label->Text() + " ") {
      isMarkup = c == '[' || (isMarkup && c != ']');
      // A digit that opens a run marks it as an amount, and the letters after it join that run:
      // 12k ends as 0k and is dropped. Lv5 gives Lv, since the digit ends the word and opens an
      // amount.
      if (std::isalpha(c) || (std::isdigit(c) && run.empty())) {
        if (!isMarkup) run += static_cast<char>(c);
        continue;
      }
      if (!run.empty() && !std::isdigit(run.front())) words.emplace_back(run, label->object().Path());
      run = std::isdigit(c) && !isMarkup ? "0" : "";
    }
  }
  return words;
}

}  // namespace ember
