/*
 * Lists the presents and pays the gems of each one once. A row's index addresses both the player's
 * record and the texts of the language table, so the two have to keep the same order.
 */
#include "screens/presents/PresentUI.h"

#include <algorithm>

#include "core/Core.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace ember {
namespace {

Node Texts() { return lang()["present"]; }

}  // namespace

void PresentItem::SetUp(int inde) {
  myNum = inde;
  SetUI();
}

void PresentItem::SetUI() {
  const bool isTaken = player().List_Present[myNum].isRecived;
  lb_Reward->SetText(Texts()["reward"][myNum].Text());
  lb_Title->SetText(Texts()["contents"][myNum].Text());
  lb_btn->SetText(Texts()[isTaken ? "compl" : "btn"].Text());
  btn->SetUsable(!isTaken);
}

void PresentItem::GetReward() {
  Present& present = player().List_Present[myNum];
  // Checked here as well as on the button, so a press on a present already taken pays nothing.
  if (present.isRecived) return audio().EffSound("fail", 0.5f);
  audio().EffSound("item");
  // The text shown as the reward is also the amount credited, so the table has to hold a figure
  // that can be added.
  data().PlusReward("jem", Texts()["reward"][myNum].Text());
  present.isRecived = true;
  SetUI();
}

void PresentUI::SetUp() {
  // A record from another version may know of more presents than this one has texts for.
  grid->Fill<PresentItem>(std::min(player().List_Present.Count(), Texts()["reward"].Count()));
  scoll->ResetPosition();
  lb_Title->SetText(Texts()["title"].Text());
}

}  // namespace ember
