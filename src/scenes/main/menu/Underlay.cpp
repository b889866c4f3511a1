/*
 * Builds what UI_P_00 shows: a fade and a title on a canvas just under the HUD, and a clipped
 * niche with two figures behind the menu's board. All of it starts hidden.
 */
#include "menus/UI_P_00.h"
#include "scenes/main/menu/Builders.h"

namespace ember {

using namespace look;

void BuildUnderlay(MainScene& scene) {
  UI_P_00& layer = scene.Manager<UI_P_00>();

  const Area field = Canvas(scene.root, "transition", order::kHud - 1).Child("field", kFieldView);
  layer.backSpr = field.Plate("fade", field.Whole(), "white").Hide().object.Get<Sprite>();
  layer.lb_Title = field.Text("title", field.Centred(170, 640, 80), kTitle.Sized(52).Outlined(5));
  layer.lb_Title->SetActive(false);

  // The left end of the board.
  const Area niche = scene.menu.Child("backdrops", {14, 679, 176, 196}).Clip().Hide();
  // Between the board frames at -2 and the board's own contents.
  niche.object.order = -1;
  Halo(niche, niche.size / 2.f, 200, Color::Hex(0x9b6bff));
  layer.myObj = niche.object;
  layer.spiritAnim = niche.Figure("spirit", {92, 178}, "spirit");
  // Hidden apart from the niche, so showing the niche alone brings up no figure.
  layer.spiritAnim->SetActive(false);
  layer.de_Obj = niche.Figure("zerak", {88, 180}, "zerak", "idle").object();
  layer.de_Obj->SetScale(0.41f);
  layer.de_Obj->SetActive(false);
}

}  // namespace ember
