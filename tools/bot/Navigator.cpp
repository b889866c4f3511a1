/*
 * Leads the bot's taps through menus, windows and popups. Tap clears the notices before it touches
 * anything, and the methods that open a place close other windows first and then go through Tap.
 * What cannot be reached or cleared ends in an Error.
 */
#include "bot/Navigator.h"

#include <algorithm>

#include "core/Core.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Label.h"
#include "harness/Screen.h"
#include "mainscene/boosts/AdsManager.h"

namespace ember {
namespace {

constexpr double kLongestAd = 10;
constexpr double kLongestDraw = 10;
constexpr int kMostNotices = 10;
/// What closes each notice.
constexpr std::string_view kAnswers[] = {
    "popups/yesPop/no",  "popups/conPop/ok",  "breakPop/multiply",        "notices/dailyPresent/claim",
    "notices/reward/ok", "notices/newObj/ok", "notices/carveWindow/take",
};

bool IsInFront(std::string_view path) {
  // A button that lies under something else is offered too, but a tap on its pixel would land on
  // another control.
  return IsOffered(path) && TopControlAt(PixelOf(*Showing(path))) == Showing(path)->Find<Control>();
}

}  // namespace

void Navigator::ClearNotices() {
  for (int closed = 0; closed < kMostNotices; ++closed) {
    hands.Await([] { return !AdsManager::Get().IsBusy(); }, kLongestAd);
    if (std::ranges::none_of(kAnswers, IsOffered)) return;
    const auto* answer = std::ranges::find_if(kAnswers, IsInFront);
    // An answer that is offered but covered gets a rest instead of a tap, as a later round may
    // find it in front. Such a round counts towards the ten as well.
    answer == std::end(kAnswers) ? hands.Rest() : hands.Tap(*answer);
  }
  throw Error("a notice does not close");
}

void Navigator::Tap(std::string_view path) {
  ClearNotices();
  hands.Tap(path);
}

void Navigator::TapAndAgree(std::string_view path) {
  Tap(path);
  const Object* question = Showing("popups/yesPop/text");
  // The same popup serves several questions. If the one about a review has come up instead, a yes
  // would answer the wrong question, so the caller has to start over.
  if (question && question->Get<Label>().Text() == CommonText("review")) throw Error("another question came first");
  hands.Tap("popups/yesPop/yes");
}

void Navigator::Open(const Place& place) {
  CloseWindows();
  const std::string tab = "menu/tabBar/tab_" + place.tab + "/tab";
  // A tab that shows means that its menu is open already, so the bottom bar is left alone.
  if (!Showing(tab)) Tap("menu/bottomBar/menu_" + place.menu);
  // A lit tab is tapped again only while the blocker shows over the contents.
  if (!Showing(tab + "/lit") || Showing("menu/contents/blocker")) Tap(tab);
}

void Navigator::OpenWindow(const std::string& button) {
  CloseWindows();
  Tap("hud/side/" + button);
}

void Navigator::CloseWindows() {
  ClearNotices();
  for (const char* cross : {"pages/close", "windows/close"}) {
    if (Showing(cross)) Tap(cross);
  }
}

void Navigator::ShowBoard() {
  CloseWindows();
  if (Showing("menu/tabBar")) Tap("menu/tabBar/menu_close");
  ClearNotices();
}

void Navigator::Draw(const std::string& button) {
  Tap("menu/contents/board_btn");
  Tap("windows/" + button);
  hands.Await([] { return !Showing("windows/blocker"); }, kLongestDraw);
}

}  // namespace ember
