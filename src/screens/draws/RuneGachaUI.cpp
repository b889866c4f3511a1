#include "screens/draws/RuneGachaUI.h"

#include "core/Core.h"
#include "mainscene/InfoManger.h"

namespace ember {

namespace {

constexpr DrawWindow::Terms kTerms{.title = "runestone",
                                   .onePrice = "50",
                                   .tenPrice = "550",
                                   .tickets = &BaseData::freeRune,
                                   .lackOfTickets = "lackoffreerune",
                                   .oddsPage = "runeratiocon",
                                   .resetWord = "resetrune"};

}  // namespace

RuneGachaUI::RuneGachaUI() : DrawWindow(kTerms) {}

Node RuneGachaUI::Odds() const { return tables().json_Relic["rune"]; }

const Picture* RuneGachaUI::PictureOf(int result) const { return data().GetRuneSprite(result); }

void RuneGachaUI::Grant(int result) {
  data().AddRune(result);
  data().BaseDataUpdate("rune");
}

void RuneGachaUI::CheckNotice() { notices().CheckRelic("rune"); }

}  // namespace ember
