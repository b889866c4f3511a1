#include "menus/MergeItem.h"

#include "core/Core.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "mainscene/GManager.h"
#include "mainscene/missions/MissionUI.h"
#include "ui/Feedback.h"

namespace ember {

namespace {

constexpr int kCardsPerMerge = 5;

std::string WholePercent(std::string_view rate) {
  return Lib::MakeCommaWithFigure(Lib::DevideBiginteger(rate, "100")) + "%";
}

}  // namespace

void MergeItem::SetUp(int index) {
  myNum = index;
  UpdateUI();
}

void MergeItem::OnSwitchOn() {
  Item::OnSwitchOn();
  // A menu opens as it was left, and rewards may have brought cards meanwhile.
  if (myNum >= 0) UpdateUI();
}

void MergeItem::Show(const std::string& grade, const std::vector<std::string>& captions, const Stats& stats) {
  lb_Title->SetText(grade);
  lb_Title->color = data().GetMyColor(grade);
  lb_Content->SetText(captions.at(0) + WholePercent(stats[0]) + "\n" + captions.at(1) + WholePercent(stats[1]) + "\n" +
                      captions.at(2) + stats[2] + "\n" + captions.at(3) + stats[3]);

  const bool isEnough = Count() >= kCardsPerMerge;
  const std::string count = std::to_string(Count()) + "/" + std::to_string(kCardsPerMerge);
  lb_Number->SetText(lang()["rune"]["subbtn"].Text() + "\n" + (isEnough ? count : "[FF0000]" + count + "[-]"));
  // Below five the button keeps its look: the count shows red, and a press says what is missing.
  btn->SetActive(!IsTopGrade());
}

void MergeItem::ClickUpgrade() {
  if (Count() < kCardsPerMerge) return Refuse("notenoughcard", 1);
  Count() -= kCardsPerMerge;
  GrantNextGrade();
  Raise("UI_Menu_2", resetWord_);
  game().missionUI->UpdateData(mission_);
  audio().EffSound("up");
}

}  // namespace ember
