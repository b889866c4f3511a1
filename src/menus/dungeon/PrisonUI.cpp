/*
 * Shows the current floor's inmate, spoils and cool-down, and asks before entering or before going
 * back to floor 1. SetUp draws everything and starts a repeating call that redraws the texts.
 * Floor and cool-down are read from the player's record each time, so the page keeps no copy.
 */
#include "menus/dungeon/PrisonUI.h"

#include "battle/stage/EnemyValues.h"
#include "battle/stage/StageKind.h"
#include "engine/rig/Rig.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "mainscene/InfoManger.h"
#include "menus/dungeon/Deadline.h"
#include "ui/Feedback.h"
#include "ui/layers/UI_P_05.h"

namespace ember {
namespace {

// A reference into the saved record, which InitPrison assigns through.
int& Floor() { return player().stageData.prisonStage.pr_Floor; }

Deadline CoolDown() { return {"prison"}; }

}  // namespace

void PrisonUI::SetUp() {
  inmate->Play(std::to_string(EnemyValues::FirstPrisonerLook(Floor())) + "_sol_idle", true);
  UpdateUI();
  CancelCalls();
  CallEvery(&PrisonUI::DisplayTime, 1, 1);
}

void PrisonUI::UpdateUI() {
  const Node texts = lang()["dungeon"]["prison"];
  lb_Btn->SetText(CoolDown().CaptionOrWait(texts["btn"].Text()));
  lb_MaeBtn->SetText(CoolDown().CaptionOrWait(texts["maebtn"].Text()));
  lb_Jem->SetText("1~5");
  // Floor 4 reads "4~12".
  lb_Dstone->SetText(std::to_string(Floor()) + "~" + std::to_string(3 * Floor()));
  lb_Title->SetText(Lib::Frame(texts["itemtitle"].Text(), Floor()));
  lb_Init->SetText(CommonText("init"));
  CheckBtn();
}

// Floor 1 has no floor below it to enter.
void PrisonUI::CheckBtn() { maeBtn->SetUsable(Floor() > 1); }

void PrisonUI::DisplayTime() {
  UpdateUI();
  // The tick goes on after the cool-down ends, so the notice is checked at each one while the gate
  // is ready.
  if (CoolDown().IsReady()) notices().CheckDun("prison");
}

void PrisonUI::AskToEnter(STAGETYPE type) {
  if (level().stageType != STAGETYPE::NOR || !CoolDown().IsReady()) return audio().EffSound("fail", 0.5f);
  audio().EffSound("btn");
  UI_P_05::Get().OpenYes(CommonText("prisonyes"), [type] { level().SetStage(type); });
}

void PrisonUI::InitPrison() {
  if (Floor() == 1 || IsPrisonStage(level().stageType)) return;
  UI_P_05::Get().OpenYes(CommonText("initprison"), [this] {
    // The balance is checked on the answer, and too few gems leave the floor as it was.
    if (!data().PossibleToPay("jem", kResetPrice)) return Toast("lackofjem");
    data().PayPrice("jem", kResetPrice);
    Floor() = 1;
    // The board too, which may have been saying that the top floor is reached.
    Raise("UI_Menu_2", "resetprison");
  });
}

}  // namespace ember
