#pragma once

#include <array>

#include "battle/effects/FloatingText.h"

namespace ember {

/// The number that rises from a hit.
class DmgFont : public FloatingText {
 public:
  /// For the styles "enemy", "sol", "skill" and "spirit".
  std::array<Color, 4> colors;

  /// An unknown style keeps the label's last colour and size.
  void SetUp(std::string_view text, Vec3 position, bool isCritical, std::string_view type);
};

}  // namespace ember
