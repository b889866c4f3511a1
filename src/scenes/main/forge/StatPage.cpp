#include "economy/StatUI.h"
#include "scenes/main/forge/Forge.h"
#include "ui/layers/UI_P_03_02.h"

namespace ember {

using namespace look;

void BuildStatPage(MainScene& scene) {
  const auto [window, title] = Window(scene.pages.screen, "stat", {680, 1010});
  WindowCross(window, Do(scene.pages.layer, &UI_P_03_02::CloseStat));
  StatUI& page = window.Add<StatUI>();
  page.lb_Title = title;

  const Area meter = window.Plate("meter", {kWindowMargin, kWindowTop, 632, 64}, "panel_row");
  meter.Image("icon", {12, 8, 48, 48}, "icon_meter");
  page.lb_Meter = meter.Text("score", {70, 4, 548, 56}, kHeading.In(kEmber).Left().Wrapped());

  // Amounts grow without end, so a long line wraps into the room that is left below.
  constexpr Type kLines = kBody.Sized(19).Left().Top().Wrapped();
  const Area left = window.Plate("bonuses", {kWindowMargin, 130, 324, 854}, "panel_well");
  page.lb_01 = left.Text("lines", left.Inset(14), kLines);
  const Area right = window.Plate("counts", {356, 130, 300, 854}, "panel_well");
  page.lb_02 = right.Text("lines", right.Inset(14), kLines);
  right.Image("smith", right.Centred(690, 160, 140), "cast/anvil", kWhite.WithAlpha(0.35f));

  scene.pages.layer.statUI = {window.object, Do(page, &StatUI::SetUp)};
}

}  // namespace ember
