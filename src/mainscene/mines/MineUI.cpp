/*
 * Fills the mine window and sells auto-mining for gems. ClickAuto asks for confirmation, and only
 * the confirmed BuyAutoMining pays and starts it. ViewTime runs every frame and puts the remaining
 * time on the button while auto-mining lasts.
 */
#include "mainscene/mines/MineUI.h"

#include "core/Core.h"
#include "core/save/NewGame.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "mainscene/GManager.h"
#include "mainscene/InfoManger.h"
#include "mainscene/mines/MineItem.h"
#include "mainscene/mines/Mines.h"
#include "ui/Feedback.h"
#include "ui/layers/UI_P_05.h"

namespace ember {
namespace {

constexpr const char* kAutoMiningGems = "200";

}  // namespace

void MineUI::SetUp() {
  const Node texts = lang()["mine"];
  lb_Maintitle->SetText(texts["maintitle"].Text());
  lb_BoardContent->SetText(texts["content"].Text());
  lb_BoardBtn->SetText(texts["auto"].Text());
  // With -1 here, ViewTime takes running seconds as new and writes them over the caption just set.
  shownSeconds_ = -1;
  ViewTime();
  grid->Fill<MineItem>(kMineCount);
}

void MineUI::ViewTime() {
  const float remaining = game().mines->AutoMiningRemaining();
  const int seconds = game().isAutoMining ? static_cast<int>(remaining) : -1;
  if (seconds == shownSeconds_) return;
  shownSeconds_ = seconds;
  if (game().isAutoMining) lb_BoardBtn->SetText(Lib::FloatToTime(remaining));
}

void MineUI::ClickAuto() {
  audio().EffSound("btn");
  if (!game().isAutoMining) UI_P_05::Get().OpenYes(CommonText("automining"), BuyAutoMining);
}

void MineUI::BuyAutoMining() {
  // The balance is checked on confirmation, and a refusal returns before anything is paid or
  // started.
  if (!data().PossibleToPay("jem", kAutoMiningGems)) return Refuse("lackofjem");
  data().PayPrice("jem", kAutoMiningGems);
  game().mines->ClickAutoMining();
  notices().CheckMine();
}

}  // namespace ember
