#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Label;
class Rig;
class Sprite;

/// What a run among the angels pays when it ends after one level.
class AngelItem : public Component {
 public:
  Ref<Label> lb_Title, lb_Reward;
  Ref<Rig> figure;

  void SetUp(const std::string& t, const std::string& r);
};

/// What one dragon pays, and whether it has.
class DragonItem : public Component {
 public:
  Ref<Label> lb_Title, lb_Jem, lb_Soul;
  Ref<Sprite> portrait;
  Ref<Object> beatenMark;

  void SetUp(int num, const std::string& title, const std::string& jemReward, const std::string& soulReward);
};

}  // namespace ember
