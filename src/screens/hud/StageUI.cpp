/*
 * Lets the player pick a stage from 1 to the best one and go there. Slider and arrows both end in
 * Choose, which keeps curVal and the title in step; GoToStage then acts on curVal.
 */
#include "screens/hud/StageUI.h"

#include <algorithm>

#include "battle/LevelManager.h"
#include "core/Core.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "mainscene/StageTitle.h"
#include "mainscene/tutorial/TutorialCon.h"
#include "ui/Feedback.h"
#include "ui/layers/UI_P_03.h"

namespace ember {

void StageUI::OnCreate() {
  lb_Title->SetText(CommonText("stagelb"));
  lb_Move->SetText(CommonText("move"));
}

void StageUI::SetSldier() { Select(player().stageData.curStage); }

void StageUI::Step(int stages) { Select(std::clamp(curVal + stages, 1, player().stageData.bestStage)); }

// With a best stage of 40, a slider at 0.5 gives stage 20; at 0 the product is 0 and is raised to
// 1.
void StageUI::ValueChangeSldier() {
  Choose(std::max(1, Lib::RoundToInt(sldier->Value() * static_cast<float>(player().stageData.bestStage))));
}

void StageUI::Select(int stage) {
  sldier->SetValue(static_cast<float>(stage) / static_cast<float>(player().stageData.bestStage));
  Choose(stage);
}

void StageUI::Choose(int stage) {
  curVal = stage;
  lb_Stage->SetText(NormalStageTitle(stage));
}

void StageUI::GoToStage() {
  if (!TutorialCon::HasEnded()) return;
  // Picking the stage that is already current is refused, and the window stays open.
  if (curVal == player().stageData.curStage) return Refuse("samestage");
  player().stageData.curStage = curVal;
  ReportMission(*this);
  audio().EffSound("btn");
  level().SetStage(STAGETYPE::NOR);
  UI_P_03::Get().CloseAll();
}

}  // namespace ember
