/*
 * Builds the full-screen card shown for an ad: a dimmed page, a window with a poster of swords, a
 * slogan, a time bar with a countdown, and a skip button. BuildAds hands the moving parts to
 * AdCard, and asks for AdsManager once the card is complete.
 */
#include "mainscene/boosts/AdCard.h"
#include "mainscene/boosts/AdsManager.h"
#include "scenes/main/MainScene.h"
#include "scenes/main/rewards/Rewards.h"
#include "ui/motion/Flourish.h"

namespace ember {

using namespace look;

namespace {

void BuildPoster(const Area& poster) {
  poster.Back("panel_well");
  const Area picture = poster.Child("picture", poster.Inset(5));
  const Vec2 centre(picture.size.x / 2, 215);
  Halo(picture.Clip(), centre, 720);
  const struct {
    const char* sprite;
    float x, y, tilt;
  } blades[] = {{"9_sword", -175, 45, -28}, {"22_sword", 175, 45, 28}, {"37_sword", 0, -25, 0}};
  for (const auto& [sprite, x, y, tilt] : blades) {
    const Area blade = picture.Plate(sprite, Rect::Around(centre + Vec2(x, y), {190, 298}), sprite);
    blade.object.localRotation = tilt;
    // The period depends on x so that the blades drift out of step: about 1.5 on the left, 1.8 in
    // the middle and 2.1 on the right.
    blade.Add<Pulse>(0.04f, 1.8f + x / 600);
  }
  picture.Image("anvil", picture.Centred(318, 200, 174), "cast/anvil");
  for (const float x : {110.f, picture.size.x - 166}) {
    picture.Plate("ember", {x, 410, 64, 76}, "cast/ember").Add<Pulse>(0.07f, 0.8f);
  }
}

}  // namespace

void BuildAds(MainScene& scene) {
  const Area screen = Canvas(scene.root, "ads", order::kOutside);
  // Sits on the canvas and not on the page, so hiding the page does not switch off the card's own
  // object.
  AdCard& card = screen.Add<AdCard>();
  const Area page = screen.Plate("page", screen.Whole(), "white", kNight);
  page.Hide().Cover();
  card.page = page.object;

  const Area window = Window(page, "card", {660, 900}, UiText("adtitle")).area;
  // The window stays active in itself; switching the page is then enough to show or hide
  // everything.
  window.object.SetActive(true);
  BuildPoster(window.Child("poster", {kWindowMargin, kWindowTop, 612, 510}));
  window.Text("slogan", {40, 578, 580, 100}, kHeading.Sized(26), UiText("adbody"));
  card.bar = Bar(window, "time", window.Centred(694, 560, 44), kEmber);
  card.countdown = window.Text("countdown", window.Centred(697, 500, 36), kCaption.Sized(24));
  TextButton(window, "skip", window.Centred(780, 400, 72), kPlainButton, UiText("adskip"), Do(card, &AdCard::Skip));

  scene.Manager<AdsManager>();
}

}  // namespace ember
