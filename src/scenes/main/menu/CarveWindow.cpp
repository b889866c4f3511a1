/*
 * Builds the window that sets an old carving beside a new one, with a button under each to keep
 * the old or take the new. BuildColumn makes both sides alike and CarveSwordUI holds them as
 * before and after. The notices layer gets the window and a bound SetUp with which to fill it.
 */
#include "menus/growth/CarveSwordUI.h"
#include "scenes/main/menu/Builders.h"
#include "ui/layers/UI_P_04.h"

namespace ember {

using namespace look;

namespace {

CarveSwordUI::Column BuildColumn(const Area& card, Color ink) {
  card.Back("panel_well");
  return {.lb_Contenttitle = card.Text("heading", card.Centred(10, 270, 34), kHeading.In(ink)),
          .lb_Name = card.Text("name", card.Centred(138, 270, 40), kHeading.Sized(28)),
          .lb_Content = card.Text("text", card.Centred(180, 270, 96), kValue.Sized(21).Top().Wrapped()),
          .icon = card.Image("icon", card.Centred(50, 84, 84))};
}

}  // namespace

void BuildCarveWindow(MainScene& scene) {
  const auto [window, title] = Window(scene.notices.screen, "carveWindow", {660, 656});
  CarveSwordUI& compare = window.Add<CarveSwordUI>();
  compare.lb_Title = title;
  Halo(window, {330, 146}, 220);
  compare.spr_SwordIcon = LeanSword(window.Image("sword", window.Centred(146, 0, 0)), 200);
  compare.before = BuildColumn(window.Child("old", {28, 250, 294, 286}), kLilac);
  // The cards run from 28 to 322 and from 338 to 632, so 16 lies between them and 28 at either
  // edge of the 660. The buttons below use the same x and width.
  compare.after = BuildColumn(window.Child("new", {338, 250, 294, 286}), kEmber);
  compare.lb_ReturnBtn =
      TextButton(window, "keep", {28, 550, 294, 74}, kPlainButton, {}, Do(compare, &CarveSwordUI::ReturnBefore))
          .caption;
  compare.lb_DecideBtn =
      TextButton(window, "take", {338, 550, 294, 74}, kMainButton, {}, Do(compare, &CarveSwordUI::Decide)).caption;

  scene.notices.layer.carveUi = window.object;
  // The bound call keeps a bare pointer to compare, so it must not be used once the window is
  // gone.
  scene.notices.layer.setUpCarve = std::bind_front(&CarveSwordUI::SetUp, &compare);
}

}  // namespace ember
