#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Fades and clips its object with everything below it.
class Panel final : public Component {
 public:
  explicit Panel(Vec2 clipBox = {0, 0}) : clipSize(clipBox) {}

  float alpha = 1;
  /// A box about the object's origin outside which nothing is drawn or touched; 0 for none.
  Vec2 clipSize;
};

}  // namespace ember
