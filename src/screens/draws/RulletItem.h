#pragma once

#include "engine/widgets/Sprite.h"

namespace ember {

/// A cell of an icon on a cover.
class RulletItem : public Component {
 public:
  Ref<Sprite> spr_Cover, spr_Icon;

  void SetUp(std::string_view cov, std::string_view icon) {
    spr_Cover->SetSprite(cov);
    spr_Icon->SetSprite(icon);
  }
};

}  // namespace ember
