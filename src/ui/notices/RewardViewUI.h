#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Grid;
class Label;
class Sprite;

/// What one anger level of a hero pays.
class RewardViewItem : public Component {
 public:
  Ref<Label> lb_RewardNumber, lb_Str;
  Ref<Sprite> spr;

  void SetUp(const std::string& icon, const std::string& reNumber, const std::string& angerStr);
};

/// The table of a hero's rewards.
class RewardViewUI : public Component {
 public:
  Ref<Label> lb_Title;
  Ref<Grid> grid;

  void SetUp(const std::string& icon);
};

}  // namespace ember
