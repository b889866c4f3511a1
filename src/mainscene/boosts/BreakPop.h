#pragma once

#include <string>
#include <string_view>

#include "core/time/TimeSpan.h"
#include "engine/scene/Component.h"

namespace ember {

class Label;
class Sprite;

/// The pop-up of the offline gold and of a caught goblin's loot: claimed plainly, or multiplied after an ad.
class BreakPop : public Component {
 public:
  Ref<Label> lb_Title, lb_Prce, lb_recieve, lb_Times;
  Ref<Object> myObj;
  Ref<Sprite> iconSpr;
  /// Tells whether the multiplied claim costs an ad.
  Ref<Sprite> adMark;

  /// The amount of a plain claim, its payment key, and the multiplier of the other claim.
  std::string rewardVal, rewardNm, timesNumber;

  /// Offers the gold of an absence.
  void SetUp(TimeSpan ts);
  /// Offers the loot of a "yellow", "pur" or "red" goblin.
  void SetUp_02(std::string_view curNm);
  void GetBtn();
  void Get2XBtn();
  /// Pays an open offer as its plain claim would, also while its ad runs; that ad then adds nothing.
  void PayOpenOffer();

  /// The minutes that an absence pays: an hour's first half counts only once the hour is full.
  static int PaidMinutes(TimeSpan away);

 private:
  void OnCreate() override;
  void Offer(std::string_view titleKey, std::string payment, std::string amount, int times);
  bool CanClaim() const;
  /// Closes the pop-up with its offer paid.
  void Pay(const std::string& amount);
  void Credit(const std::string& payment, const std::string& amount);

  /// Counts the offers, so that an ad's grant knows whether its offer is still the one shown.
  int offerNumber_ = 0;
};

}  // namespace ember
