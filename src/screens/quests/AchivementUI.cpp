/*
 * Runs the quest window: tabs raise one event, and the list under the chosen name is filled in
 * answer. SetMenu raises the first tab's event itself, so the window must be listening by then for
 * a first list to appear. Each opening also credits the play time since the last one to two
 * quests.
 */
#include "screens/quests/AchivementUI.h"

#include "core/Core.h"
#include "core/lib/Oddments.h"
#include "engine/time/Clock.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "screens/quests/AchivementItem.h"

namespace ember {

void AchivementUI::OnCreate() { lb_Title->SetText(lang()["Quest"]["title"].Text()); }

void AchivementUI::OnSwitchOn() {
  Listen(AchiveMItem::kEvent, &AchivementUI::Listner);
  CountPlayTime();
}

// This comes on top of the seconds that the game clock counts.
void AchivementUI::CountPlayTime() {
  Achivement* today = player().Dic_Daily.Find("d_playtime");
  if (!today) return;
  // The cast drops the fraction: 90.7 seconds since the last opening add 90.
  const std::string seconds = std::to_string(static_cast<long>(frameClock().realTime - lastConnectTime));
  for (Achivement* quest : {today, &player().Dic_Achivement.at("playtime")}) {
    quest->curVal = Lib::PlusBiginteger(quest->curVal, seconds);
  }
  lastConnectTime = frameClock().realTime;
}

void AchivementUI::SetMenu() {
  lastConnectTime = frameClock().realTime;
  // Without this, SetUp would take the first list for the one already shown and leave its rows as
  // they were.
  curUI.clear();
  const Node names = tables().json_Quest["menu"];
  const Node titles = lang()["Quest"]["menu"];
  menuGrid->Fill<Tab>(titles.Count(), [&](Tab& tab, int i) { tab.SetUp(names[i].Text(), titles[i].Text()); });
  Raise(AchiveMItem::kEvent, names[0].Text());
}

void AchivementUI::SetUp(const std::string& str) {
  // A second press on the same tab keeps the rows and the scroll position.
  if (str == curUI) return;
  if (str == "daily") SetDaily();
  if (str == "achivement") SetAchivement();
}

void AchivementUI::Fill(bool isDaily) {
  curUI = AchivementItem::ListName(isDaily);
  const auto& quests = isDaily ? player().Dic_Daily : player().Dic_Achivement;
  // A shorter list must not keep the rows of a longer one on show: with 5 quests, the rows from
  // index 5 on are hidden.
  scrollGrid->HideFrom(quests.Count());
  scrollGrid->Fill<AchivementItem>(
      quests.Count(), [&](AchivementItem& row, int i) { row.SetUp(isDaily, Lib::GetDicOfKey(quests, i)); });
  scroll->ResetPosition();
}

}  // namespace ember
