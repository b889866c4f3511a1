/*
 * Shows one quest and pays its reward in gems. A daily quest pays once and is marked as cleared,
 * while an achievement pays for each full target reached and keeps the rest of its count. SetUp
 * has to come first, because it sets the list and the key that the other methods look the quest up
 * by.
 */
#include "screens/quests/AchivementItem.h"

#include "core/Core.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "ui/layers/UI_P_04.h"

namespace ember {

Achivement& AchivementItem::Quest() const { return (isDaily ? player().Dic_Daily : player().Dic_Achivement).at(type); }

const std::string& AchivementItem::Term(std::string_view name) const {
  return tables().json_Quest[ListName(isDaily)][type][name].Text();
}

bool AchivementItem::IsClaimed() const { return isDaily && Quest().isClear; }

bool AchivementItem::CanClaim() const { return !IsClaimed() && Lib::CompareTwoFigures(Quest().curVal, Term("val")); }

void AchivementItem::SetUp(bool daily, const std::string& key) {
  isDaily = daily;
  type = key;
  object().name = key;
  showKind(key);
  UpdateUI();
}

void AchivementItem::UpdateUI() {
  const std::string &count = Quest().curVal, &target = Term("val");
  lb_Title->SetText(lang()["Quest"][type].Text());
  lb_RewardVal->SetText(Term("reward"));
  lb_Vals->SetText(count + "/" + target);
  lb_Btn->SetText(IsClaimed() ? CommonText("complete") : lang()["Quest"]["btn"].Text());
  // A count past its target, such as 15 of 10, gives a full bar rather than a ratio above 1.
  progress->SetValue(Lib::CompareTwoFigures(count, target) ? 1 : Lib::ReturnNor(count, target));
  CheckBtn();
}

void AchivementItem::CheckBtn() { btn->SetUsable(CanClaim()); }

void AchivementItem::ClickGetBtn() {
  audio().EffSound("item");
  if (CanClaim()) {
    audio().EffSound("up");
    Achivement& quest = Quest();
    // Taken before curVal is reduced below. With a count of 25, a target of 10 and a reward of 3,
    // an achievement pays 2 times 3, so 6 gems, and keeps 5.
    const std::string times = isDaily ? "1" : Lib::DevideBiginteger(quest.curVal, Term("val"));
    if (isDaily) {
      quest.isClear = true;
    } else {
      quest.curVal = Lib::RemainderBiginteger(quest.curVal, Term("val"));
    }
    UI_P_04::Get().OpenReward({"jem"}, {Lib::TimesBiginteger(times, Term("reward"))}, false, true);
  }
  UpdateUI();
}

}  // namespace ember
