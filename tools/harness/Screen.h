#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace ember {

class Control;

/// What a player sees, from the back to the front. Boxes are screen pixels, less what is clipped away.
struct Screen {
  struct SeenLabel {
    std::string path;
    /// Without colour markup.
    std::string text;
    Rect rect;
    bool fits = true;
    /// The font size in screen pixels, after shrinking and scaling.
    float size = 0;
  };
  struct SeenSprite {
    std::string path;
    std::string name;
    Rect rect;
  };
  struct SeenControl {
    std::string path;
    Rect rect;
  };

  std::string scene;
  std::vector<SeenLabel> labels;
  std::vector<SeenSprite> sprites;
  /// Those that answer, and that a tap on their centre would reach.
  std::vector<SeenControl> controls;

  /// The running engine's.
  static Screen Read();

  /// Whether any label contains the text.
  bool Shows(std::string_view text) const;
  /// The frontmost label or sprite that matches, or null.
  const SeenLabel* LabelAt(std::string_view pathSuffix) const;
  const SeenSprite* SpriteNamed(std::string_view name) const;
};

/// Screen::controls alone, which is much quicker to read.
std::vector<Screen::SeenControl> ReachableControls();
/// Only whole names match: "Row/Buy" ends "Menu/Row/Buy", but "uy" does not.
bool PathEndsWith(std::string_view path, std::string_view suffix);
/// The control that a touch on a pixel goes to, or null.
Control* TopControlAt(Vec2 pixel);

}  // namespace ember
