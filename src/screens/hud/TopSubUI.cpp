/*
 * Routes a press in the side menu by the button's name. Most names open a window at once, while
 * the meter and the dungeon exit hand their action to a yes question.
 */
#include "screens/hud/TopSubUI.h"

#include "battle/LevelManager.h"
#include "core/Core.h"
#include "engine/widgets/Label.h"
#include "mainscene/tutorial/TutorialCon.h"
#include "ui/Feedback.h"
#include "ui/layers/UI_P_03.h"
#include "ui/layers/UI_P_04.h"
#include "ui/layers/UI_P_05.h"

namespace ember {

void TopSubUI::OnCreate() {
  const Node captions = lang()["common"]["topbtns"];
  int index = 0;
  // Captions are matched by position, so this order has to follow the "topbtns" list of the
  // language table.
  for (const Ref<Label>& label : {lb_Achivement, lb_Drawing, lb_Meter, lb_Present, lb_Option, lb_Mine, lb_Door}) {
    label->SetText(captions[index++].Text());
  }
  lb_Mail->SetText(CommonText("mail"));
}

void TopSubUI::OpenSub(std::string_view nm) {
  audio().EffSound("btn");
  // The door comes before the tutorial check, so leaving a dungeon does not depend on what the
  // tutorial allows.
  if (nm == "door") return AskToLeaveDungeon();
  if (!tutorial().Allows(nm)) return;
  if (nm == "present") return UI_P_03::Get().OpenPresent();
  if (nm == "achivement") return UI_P_03::Get().OpenAc();
  if (nm == "drawing") return UI_P_03::Get().OpenDrawing();
  if (nm == "mine") return UI_P_03::Get().OpenMine();
  if (nm == "option") return UI_P_03::Get().OpenOption();
  if (nm == "mail") return UI_P_04::Get().OpenDailyPresent();
  if (nm == "meter") return AskToEnterMeter();
}

void TopSubUI::AskToEnterMeter() {
  // Outside a normal stage a toast takes the place of the question.
  if (level().stageType != STAGETYPE::NOR) return Toast("onlynor");
  UI_P_05::Get().OpenYes(CommonText("meterpop"), [] { level().SetStage(STAGETYPE::METER); });
}

void TopSubUI::AskToLeaveDungeon() {
  UI_P_05::Get().OpenYes(CommonText("outpop"), [] { level().ExitDungeon(); });
}

}  // namespace ember
