#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace ember {

/// One reward of a store row: its icon and its amount.
class PackageRewardItem : public Component {
 public:
  Ref<Sprite> spr;
  Ref<Label> lb_Numbers;

  void SetUp(std::string_view sprite, std::string_view numbers) {
    spr->SetSprite(sprite);
    lb_Numbers->SetText(numbers);
  }
};

}  // namespace ember
