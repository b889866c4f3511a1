/*
 * Builds the two windows in which soldiers and runes are drawn. Both go through BuildDrawWindow,
 * which works on the common DrawWindow base and makes the stage, the offers, the cross and the
 * blocker; a DrawLook supplies what differs in looks. The stage stacks a resting altar, a hidden
 * altar that plays the draw, and the hidden cards. The rune window alone then gets buttons for
 * drawing again under its single card, which must exist by then.
 */
#include "scenes/main/menu/Builders.h"
#include "screens/draws/GachaItem.h"
#include "screens/draws/RulletUI.h"
#include "screens/draws/RuneGachaUI.h"
#include "ui/layers/UI_P_03.h"
#include "ui/motion/Flourish.h"

namespace ember {

using namespace look;

namespace {

constexpr Vec2 kWindowSize{668, 950};
constexpr Rect kStageBox{kWindowMargin, kWindowTop, 620, 590};
constexpr Vec2 kSingleCard{250, 336};

/// The pictures that tell the two windows apart.
struct DrawLook {
  const char* skin;
  const char* ticket;
  Color light;
};

/// Plays its rig's animation from the start whenever it is switched on.
class PlayAtSwitchOn : public Component {
 public:
  explicit PlayAtSwitchOn(const char* animation) : animation_(animation) {}

 private:
  // Needs a Rig on the same object. Because the switch itself starts the animation, code that
  // shows the effect need not know of it.
  void OnSwitchOn() override { object().Get<Rig>().Play(animation_, false); }

  const char* animation_;
};

GachaItem& BuildCard(const Area& card) {
  const float width = card.size.x;
  // The card scales from its width: at 250 by 336 the rim is 15, the well is 220 by 235 from (15,
  // 15), and the grade gets the 71 left between 250 and the lower rim.
  const float rim = width * 0.06f;
  GachaItem& item = card.Hide().Add<GachaItem>();
  card.Add<PopIn>();
  item.sprRen = card.Image("frame", card.Whole(), "panel_card");
  const Area well = card.Plate("well", {rim, rim, width - 2 * rim, width - rim}, "panel_well");
  well.Image("glow", well.Whole(), "glow", kLilac.WithAlpha(0.4f));
  item.spr = well.Image("picture", well.Whole());
  item.txt_Grade =
      card.Text("grade", {rim, width, width - 2 * rim, card.size.y - width - rim}, kTitle.Sized(width * 0.21f));
  return item;
}

void BuildCards(const Area& stage, DrawWindow& draw, Color light) {
  const Area single = stage.Child("single", Rect::Around(stage.size / 2.f, kSingleCard));
  Halo(single, single.size / 2.f, 580, light);
  draw.oneGacha = BuildCard(single);

  constexpr int kColumns = 4;
  constexpr Vec2 kCard(138, 182), kStep(149, 191), kFirst(17, 13);
  for (int i = 0; i < DrawWindow::kBatchSize; ++i) {
    // Slots fill four across: card 0 is at (17, 13) and card 5 at (166, 204). The fourth column
    // ends at 602 of 620 and a third row at 577 of 590, so the stage has room for twelve cards.
    const Vec2 corner = kFirst + kStep * Grid::PlaceOf(i, kColumns);
    const Rect box{corner.x, corner.y, kCard.x, kCard.y};
    draw.tenGacha.emplace_back(BuildCard(stage.Child("card_" + std::to_string(i), box)));
  }
}

/// A view of the altar that fills the stage, and so hides what is behind it.
Rig& BuildAltar(const Area& view, const DrawLook& style) {
  view.Back("panel_well");
  Halo(view, view.size / 2.f, 580, style.light.WithAlpha(0.5f));
  Rig& rig = view.Figure("altar", view.size / 2.f, "draw", "idle");
  rig.SetSkin(style.skin);
  rig.object().SetScale(1.15f);
  return rig;
}

void BuildStage(const Area& window, DrawWindow& draw, const DrawLook& style) {
  const Area stage = window.Plate("stage", kStageBox, "panel_well").Clip();
  const Area main = stage.Child("main", stage.Whole());
  BuildAltar(main, style);
  draw.mainObj = main.object;
  // The order matters: this view comes after the main one and fills the stage, so it hides the
  // main one while it is on. The cards come last, to lie over both.
  const Area effect = stage.Child("effect", stage.Whole()).Hide();
  BuildAltar(effect, style).object().Add<PlayAtSwitchOn>("draw");
  draw.effObj = effect.object;
  BuildCards(stage, draw, style.light);
}

/// A draw button with its price; answers its caption.
Label& Offer(const Area& in, const char* name, Rect box, const DrawLook& style, const char* payment,
             const std::string& price, Action buy) {
  // This compares addresses, not text: a ticket offer has to pass style.ticket itself to get the
  // buy skin.
  const char* skin = payment == style.ticket ? kBuyButton : kMainButton;
  const ButtonParts parts = PriceButton(in, name, box, std::move(buy), skin);
  parts.icon->SetSprite(payment);
  parts.price->SetText(price);
  return *parts.caption;
}

void BuildButtons(const Area& window, DrawWindow& draw, const DrawLook& style) {
  const Area pill = window.Plate("tickets", {kWindowMargin, 664, 190, 48}, "panel_pill");
  pill.Image("icon", {10, -2, 52, 52}, style.ticket);
  draw.lb_Ticket = pill.Text("count", {66, 4, 106, 40}, kHeading.Right());
  draw.lb_Ratio =
      TextButton(window, "odds", {494, 658, 150, 60}, kPlainButton, {}, Do(draw, &DrawWindow::OpenRatio)).caption;

  const auto offer = [&](const char* name, Vec2 at, const char* payment, const std::string& price,
                         void (DrawWindow::*buy)()) {
    return &Offer(window, name, {at.x, at.y, 304, 92}, style, payment, price, Do(draw, buy));
  };
  // The terms are read while the window is built, so the prices must be in place before
  // BuildDrawWindow runs.
  draw.lb_OneSpin = offer("one", {24, 730}, "jem", draw.terms.onePrice, &DrawWindow::OneGacha);
  draw.lb_TenSpin = offer("batch", {340, 730}, "jem", draw.terms.tenPrice, &DrawWindow::TenGacha);
  draw.lb_OneSpin_01 = offer("oneByTicket", {24, 830}, style.ticket, "1", &DrawWindow::OneGachaWithTicket);
  draw.lb_TenSpin_02 = offer("batchByTicket", {340, 830}, style.ticket, std::to_string(DrawWindow::kTicketsPerBatch),
                             &DrawWindow::TenGachaWithTicket);
}

/// Under a single rune, so that the next one is a tap away from where the eye already is. They come and go with the
/// card, and a batch covers the stage without them.
void BuildDrawAgain(RuneGachaUI& runes, const DrawLook& style) {
  const Area card{runes.oneGacha->object(), kSingleCard};
  constexpr float kWidth = 250, kHeight = 84, kGap = 20;
  const float below = (kStageBox.h - card.size.y) / 2;
  // Of the stage's 590 the card takes 336, so 127 lies below it. The two buttons and their gap are
  // 520 wide, more than the card, so the row starts at (250 - 520) / 2 = -135, and its top is 336
  // + (127 - 84) / 2 = 357.5. The second button then starts at 135.
  const Rect first{(card.size.x - 2 * kWidth - kGap) / 2, card.size.y + (below - kHeight) / 2, kWidth, kHeight};
  runes.lb_btn_1 = &Offer(card, "again", first, style, "jem", runes.terms.onePrice, Do(runes, &DrawWindow::OneGacha));
  runes.lb_btn_2 = &Offer(card, "againByTicket", {first.x + kWidth + kGap, first.y, kWidth, kHeight}, style,
                          style.ticket, "1", Do(runes, &DrawWindow::OneGachaWithTicket));
}

HostedWindow BuildDrawWindow(const WindowParts& parts, DrawWindow& draw, const DrawLook& style, Action onClose,
                             UI_P_03& layer) {
  const Area& window = parts.area;
  draw.lb_Title = parts.title;
  BuildStage(window, draw, style);
  BuildButtons(window, draw, style);
  WindowCross(window, std::move(onClose));

  // Wide enough to take in the cross, which stands out over the corner.
  const Area blocker = window.Child("blocker", window.Inset(-30)).Hide();
  blocker.Cover();
  draw.blockSpr = blocker.object;
  // The blockers of both windows gather in this one list, while blockSpr gives the window its own
  // hold on the same object.
  layer.drawBlockers.push_back(draw.blockSpr);
  return {window.object, Do(draw, &DrawWindow::SetUp)};
}

}  // namespace

void BuildDrawWindows(MainScene& scene) {
  UI_P_03& layer = scene.windows.layer;

  const WindowParts soldiers = Window(scene.windows.screen, "soldierDraw", kWindowSize);
  RulletUI& rullet = soldiers.area.Add<RulletUI>();
  // This DrawLook is a temporary that ends with the statement, so the builders must not keep a
  // reference to it.
  layer.rullet =
      BuildDrawWindow(soldiers, rullet, {"soldier", "free_char", kEmber}, Do(rullet, &RulletUI::CloseRullet), layer);

  const WindowParts runes = Window(scene.windows.screen, "runeDraw", kWindowSize);
  RuneGachaUI& rune = runes.area.Add<RuneGachaUI>();
  constexpr DrawLook kRuneLook{"rune", "free_rune", kLilac};
  layer.runeGacha = BuildDrawWindow(runes, rune, kRuneLook, Do(layer, &UI_P_03::CloseRuneGacha), layer);
  BuildDrawAgain(rune, kRuneLook);
}

}  // namespace ember
