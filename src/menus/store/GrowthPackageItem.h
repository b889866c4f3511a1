#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Label;
class Sprite;
struct GrowthStore;

/// The row of a reward track. Once taken, it pays two rewards at each of its targets.
class GrowthPackageItem : public Component {
 public:
  /// One of the two rewards: what the next claim pays, and what the whole track does.
  struct RewardView {
    Ref<Sprite> payIcon, main_payIcon;
    Ref<Label> lb_pay, lb_totalpay;
  };

  Ref<Label> lb_Title, lb_TitleCon, lb_TargetCon, lb_Titlebtn, lb_ContentBtn;
  Ref<Sprite> titleIcon;
  std::array<RewardView, 2> rewards;
  /// Take the track; claim a reward.
  Ref<Button> btn_1, btn_2;

  /// "sword", "spirit" or "stage".
  void SetUp(const std::string& nm);
  void ClickTake();
  void ClickGetReward();
  /// The track has been taken, and its next target is reached.
  static bool CanClaim(std::string_view name);

 private:
  void UpdateUI();
  void SetBtn();
  void SetContentBtn();
  GrowthStore& Progress() const;
  bool IsComplete() const { return ClaimsLeft() <= 0; }
  int ClaimsLeft() const;

  std::string myName;
};

}  // namespace ember
