#pragma once

#include "engine/widgets/Sprite.h"

namespace ember {

/// Shows a value from 0 to 1 as the filled share of a sprite.
class ProgressBar : public Component {
 public:
  explicit ProgressBar(Sprite& fillSprite) : fill(fillSprite) {}

  Ref<Sprite> fill;

  float Value() const { return fill->fillAmount; }
  void SetValue(float value) { fill->fillAmount = value > 1 ? 1 : value > 0 ? value : 0; }
};

}  // namespace ember
