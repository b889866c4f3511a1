#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Label;
class Sprite;

/// The card of one hero, who can be picked for a try and some gems.
class HeroItem : public Component {
 public:
  static constexpr const char* kPrice = "50";

  Ref<Sprite> icon, rewardIcon;
  Ref<Label> lb_HeroName, lb_RewardView, lb_Challbtn;
  /// The stone that the hero pays, and the name of its stage type.
  std::string myReward, heroNm;

  void SetUp(const std::string& hero, const std::string& reIcon, const std::string& heroName,
             const std::string& reward);
  void ClickRewardView();
  void ClickChallenge();

 private:
  void ChallengeHero();
  void GoHero();
};

}  // namespace ember
