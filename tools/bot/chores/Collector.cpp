/*
 * Goes round the places that give something for nothing and taps what is offered. `Tend` opens the
 * quest window once for both quest lists, which only switch tabs in it, so that step must stay
 * ahead of them. The other claims look at the save, a deadline or a tab's mark first, and open a
 * page only when there is a reason to.
 */
#include "bot/chores/Collector.h"

#include <algorithm>

#include "core/Core.h"
#include "core/save/NewGame.h"
#include "mainscene/InfoManger.h"
#include "menus/dungeon/Deadline.h"

namespace ember {

void Collector::Tend() {
  ClaimGifts();
  ClaimRollCall();
  way.OpenWindow("achivement");
  ClaimQuests("daily");
  ClaimQuests("achivement");
  ClaimFreeGoods();
  ClaimTracks();
}

void Collector::TapInRows(const std::string& list, const std::string& button) {
  const Object* rows = Showing(list);
  if (!rows) throw Error(list + " is not showing");
  for (int i = 0; i < rows->ChildCount(); ++i) {
    const std::string path = list + "/" + rows->Child(i).name + "/" + button;
    if (IsOffered(path)) way.Tap(path);
  }
}

void Collector::ClaimGifts() {
  if (!player().baseData.isGetDaily) way.OpenWindow("mail");
  // Also true for an empty list, so the window stays shut when there are no presents.
  if (std::ranges::all_of(player().List_Present, &Present::isRecived)) return;
  way.OpenWindow("present");
  TapInRows("windows/presents/rows", "claim");
}

void Collector::ClaimRollCall() {
  if (!Deadline{"attendance"}.IsReady()) return;
  way.OpenWindow("option");
  way.Tap("windows/optionWindow/daily/option");
  way.Tap("pages/attendance/claim");
}

void Collector::ClaimQuests(const std::string& list) {
  way.Tap("windows/quests/tab_" + list + "/tab");
  TapInRows("windows/quests/rows", "claim");
}

void Collector::ClaimFreeGoods() {
  bool isAnyReady = false;
  for (int i = 0; i < kFreeGiftCount; ++i) isAnyReady |= Deadline{"free_" + std::to_string(i)}.IsReady();
  if (!isAnyReady) return;
  way.Open({"store", "free"});
  TapInRows("menu/contents/free", "buy");
}

void Collector::ClaimTracks() {
  const auto isStarted = [](const auto& track) { return track.second.isPurchased; };
  // A track that is not yet purchased brings the page up every round; once all are, only the tab's
  // mark does.
  if (std::ranges::all_of(player().baseData.dicGrowthPack, isStarted) && !notices().IsTabMarked("growthpack")) return;
  way.Open({"store", "growthpack"});
  TapInRows("menu/contents/growthpack", "take");
  // This pass checks each row afresh, so a claim that appears after a take is tapped in the same
  // round.
  TapInRows("menu/contents/growthpack", "claim");
}

}  // namespace ember
