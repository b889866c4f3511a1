/*
 * Builds the window in which the player chooses a stage to move to. The arrows, the slider and the
 * move button act on one StageUI, which also holds the labels; the window and that component's
 * SetUp go to the windows layer.
 */
#include "scenes/main/MainScene.h"
#include "scenes/main/hud/Hud.h"
#include "screens/hud/StageUI.h"
#include "ui/layers/UI_P_03.h"

namespace ember {

using namespace look;

void BuildStagePicker(MainScene& scene) {
  const auto [window, title] = Window(scene.windows.screen, "stagePicker", {640, 420});
  StageUI& picker = window.Add<StageUI>();
  picker.lb_Title = title;

  const Area sign = window.Plate("sign", window.Centred(kWindowTop + 8, 560, 116), "panel_well");
  sign.Image("flag", {26, 16, 84, 84}, "stage");
  picker.lb_Stage = sign.Text("name", sign.Centred(24, 330, 64), kTitle.Sized(46).In(kEmber));

  IconButton(window, "earlier", {40, 204, 64, 64}, kPlainButton, "icon_left", {}, [&picker] { picker.Step(-1); });
  IconButton(window, "later", {536, 204, 64, 64}, kPlainButton, "icon_right", {}, [&picker] { picker.Step(1); });
  // Centred in 640, the slider runs from 135 to 505, which leaves 31 to the arrow at either side.
  picker.sldier = SliderBar(window, "slider", window.Centred(202, 370, 64));
  picker.sldier->onChange = Do(picker, &StageUI::ValueChangeSldier);

  picker.lb_Move =
      TextButton(window, "move", window.Centred(300, 260, 80), kMainButton, {}, Do(picker, &StageUI::GoToStage))
          .caption;
  WindowCross(window, Do(scene.windows.layer, &UI_P_03::CloseStage));
  scene.windows.layer.stage = {window.object, Do(picker, &StageUI::SetUp)};
}

}  // namespace ember
