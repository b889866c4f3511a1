#include "bot/Navigator.h"

#include <algorithm>

#include "core/Core.h"
#include "engine/widgets/Label.h"
#include "mainscene/boosts/AdsManager.h"

namespace ember {
namespace {

constexpr double kLongestAd = 10;
constexpr double kLongestDraw = 10;
constexpr int kMostNotices = 10;
/// What closes each notice, from the front to the back.
constexpr std::string_view kAnswers[] = {
    "popups/yesPop/no",  "popups/conPop/ok",  "breakPop/multiply",        "notices/dailyPresent/claim",
    "notices/reward/ok", "notices/newObj/ok", "notices/carveWindow/take",
};

}  // namespace

void Navigator::ClearNotices() {
  for (int closed = 0; closed < kMostNotices; ++closed) {
    hands.Await([] { return !AdsManager::Get().IsBusy(); }, kLongestAd);
    const auto* answer = std::ranges::find_if(kAnswers, IsOffered);
    if (answer == std::end(kAnswers)) return;
    hands.Tap(*answer);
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
  if (question && question->Get<Label>().Text() == CommonText("review")) throw Error("another question came first");
  hands.Tap("popups/yesPop/yes");
}

void Navigator::Open(const Place& place) {
  CloseWindows();
  const std::string tab = "menu/tabBar/tab_" + place.tab + "/tab";
  if (!Showing(tab)) Tap("menu/bottomBar/menu_" + place.menu);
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
