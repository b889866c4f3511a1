#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace ember {

/// A flash of half a second on its object's rig.
class Eff : public Component {
 public:
  /// At a world position. `action` runs at once, not at the flash's end.
  void SetUp(std::string_view name, Vec3 position, int order, const Action& action = {});

 private:
  Routine EndSoon();
};

}  // namespace ember
