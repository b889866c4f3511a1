#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Grid;
class Label;
class Sprite;

/// One kind of reward and its amount.
class RewardItem : public Component {
 public:
  Ref<Sprite> spr;
  Ref<Label> lb_Number;

  void SetUp(const std::string& sprite, const std::string& number);
};

/// The window that shows a reward, and can credit it.
class RewardUI : public Component {
 public:
  Ref<Grid> grid;

  /// Unless `isShow`, only the first entry counts, and a toast tells of it.
  void SetUp(const std::vector<std::string>& itemType, const std::vector<std::string>& numbers, bool isShow,
             bool isNeedAdd);
};

}  // namespace ember
