#pragma once

#include "battle/effects/FloatingText.h"

namespace ember {

/// A word on the field that names what just happened: a carve, a debuff, the goblin's gift.
class FeildFont : public FloatingText {
 public:
  void SetUp(std::string_view txt, Vec3 position);
};

/// Shows a FeildFont from the pool at a world position.
void ShowFieldText(std::string_view txt, Vec3 position);

}  // namespace ember
