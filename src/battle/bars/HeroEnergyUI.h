#pragma once

#include "battle/bars/EnergyUi.h"

namespace ember {

class Sprite;

/// The hero's bar: it shows the hero's anger, and so fills as the hero loses hit points.
class HeroEnergyUI : public EnergyUi {
 public:
  Ref<Sprite> spr;

  void HpDisplay() override;
  void SetSprite(const std::string& str);
};

}  // namespace ember
