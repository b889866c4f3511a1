/*
 * Builds the pop-up layer with its question, confirmation and information windows, and the toast,
 * then offers them to the core through hooks. The window builders fill their components' fields,
 * and the buttons call back into the component or into the layer. BuildPopUpsAndToast ties it
 * together: canvas and layer first, then the backdrop, so that it lies behind the windows, then
 * the windows themselves. The hooks refer to these objects directly and are cleared when the scene
 * ends.
 */
#include "core/Hooks.h"
#include "core/sound/AudioManager.h"
#include "engine/widgets/Panel.h"
#include "scenes/SceneEnd.h"
#include "scenes/theme/Layers.h"
#include "scenes/theme/Theme.h"
#include "scenes/windows/SharedWindows.h"
#include "ui/UIAlert.h"
#include "ui/layers/UI_P_05.h"
#include "ui/popups/PopUps.h"

namespace ember {

using namespace look;

namespace {

constexpr Type kMessage = kBody.Sized(26).Wrapped();

/// The small windows carry an icon where the others have their title.
Area SmallWindow(const Area& screen, std::string name, float height, std::string_view icon) {
  // The title label is a child of the ribbon, so switching off its parent takes the whole ribbon
  // away. The medal reaches down to -38 + 84 = 46, above the texts that start at 58.
  const WindowParts window = Window(screen, std::move(name), {600, height});
  window.title.object().Parent()->SetActive(false);
  const Area medal = window.area.Plate("medal", window.area.Centred(-38, 84, 84), "disc", kInk);
  medal.Image("face", medal.Inset(4), "disc", kEmber);
  medal.Image("icon", medal.Inset(14), icon);
  return window.area;
}

// Works for any component with lb_Content, lb_NO, lb_Yest and ClickYes. The buttons hang 104
// pixels above the lower edge, which leaves 30 below them: in a window 350 high they start at 246,
// under the text that ends at 228. Declining goes to the layer and not to the question, and
// therefore plays its own click.
template <class Question>
Question& AddQuestion(const Area& window, UI_P_05& layer) {
  Question& pop = window.Add<Question>();
  const float y = window.size.y - 104;
  const auto decline = [&layer] {
    audio().EffSound("btn");
    layer.OnDisableAll();
  };
  pop.lb_Content = window.Text("text", {36, 58, 528, 170}, kMessage);
  pop.lb_NO = TextButton(window, "no", {50, y, 230, 74}, kPlainButton, {}, decline).caption;
  pop.lb_Yest = TextButton(window, "yes", {320, y, 230, 74}, kMainButton, {}, Do(pop, &Question::ClickYes)).caption;
  return pop;
}

// The extra height makes room for the price pill, which runs from 238 to 290, between the text and
// the buttons at 316.
PayPop& BuildPayQuestion(const Area& screen, UI_P_05& layer) {
  const Area window = SmallWindow(screen, "payPop", 420, "question");
  PayPop& pop = AddQuestion<PayPop>(window, layer);
  const Area price = window.Plate("price", window.Centred(238, 220, 52), "panel_pill");
  price.Image("currency", {12, 6, 40, 40}, "jem");
  pop.lb_Price = price.Text("amount", {56, 4, 140, 44}, kHeading.Sized(28));
  return pop;
}

ConfirmUIPop& BuildConfirmation(const Area& screen) {
  const Area window = SmallWindow(screen, "conPop", 380, "icon_info");
  ConfirmUIPop& pop = window.Add<ConfirmUIPop>();
  pop.lb_Txt = window.Text("text", {36, 58, 528, 200}, kMessage);
  pop.lb_ok =
      TextButton(window, "ok", window.Centred(276, 260, 74), kMainButton, {}, Do(pop, &ConfirmUIPop::OnClickExc))
          .caption;
  return pop;
}

// The page is 640 - 2 * 24 = 592 wide and holds two columns of 264, with 24 pixels outside them
// and 16 between.
InfoPop& BuildInformation(const Area& screen, UI_P_05& layer) {
  const auto [window, title] = Window(screen, "infoPop", {640, 700});
  InfoPop& pop = window.Add<InfoPop>();
  const Area page = window.Plate("page", {kWindowMargin, kWindowTop, 592, 520}, "panel_well");
  pop.lb_Title = title;
  pop.lb_Txt = page.Text("left", {24, 18, 264, 540}, kBody.Sized(24).Left().Top().Wrapped());
  pop.lb_Txt_2 = page.Text("right", {304, 18, 264, 540}, kBody.Sized(24).Left().Top().Wrapped());
  pop.lb_ok =
      TextButton(window, "ok", window.Centred(596, 260, 74), kMainButton, {}, Do(layer, &UI_P_05::CloseInfo)).caption;
  return pop;
}

// The component sits on the canvas, and the panel it gets as widget covers only the plate and its
// text.
UIAlert& BuildToast(const Area& screen) {
  UIAlert& toast = screen.Add<UIAlert>();
  const Area plate = screen.Plate("plate", screen.Centred(420, 660, 76), "panel_toast");
  toast.widget = plate.Add<Panel>();
  toast.lb_Text = plate.Text("text", {20, 6, 620, 64}, kHeading.Wrapped());
  return toast;
}

}  // namespace

void AddBackdrop(const Area& screen, WindowLayer& layer) {
  const Area backdrop = screen.Plate("backdrop", screen.Whole(), "white", kBackdrop);
  backdrop.Hide().Cover();
  layer.myObj = backdrop.object;
}

UI_P_05& BuildPopUpsAndToast(Object& root) {
  const Area screen = Canvas(root, "popups", order::kPopUps);
  UI_P_05& layer = screen.Add<UI_P_05>();
  AddBackdrop(screen, layer);
  layer.infoPop = BuildInformation(screen, layer);
  layer.payPop = BuildPayQuestion(screen, layer);
  layer.yesPop = AddQuestion<YesOrNoPop>(SmallWindow(screen, "yesPop", 350, "question"), layer);
  layer.conPop = BuildConfirmation(screen);

  UIAlert& toast = BuildToast(Canvas(root, "toast", order::kToast));
  // Assigns the whole struct at once, so members not named here return to their defaults. The
  // initialisers must keep the order in which the struct declares them.
  hooks().windows = {
      .toast = [&toast](const std::string& text) { toast.SetUp(text); },
      .openCon = [&layer](const std::string& text, Action action) { layer.OpenCon(text, std::move(action)); },
      .closeCon = Do(layer, &UI_P_05::CloseCon),
      .openYes = [&layer](const std::string& text, Action action) { layer.OpenYes(text, std::move(action)); },
  };
  // The lambdas above hold references to the layer and the toast; left in place, they would
  // outlive both.
  screen.Add<SceneEnd>([] { hooks().windows = {}; });
  return layer;
}

}  // namespace ember
