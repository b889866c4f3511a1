/*
 * Gives the shared draw window its rune side. A drawn class is used as the result unchanged,
 * because ResultOfClass is not overridden, and the table that holds the odds also names the
 * grades.
 */
#include "screens/draws/RuneGachaUI.h"

#include "core/Core.h"
#include "engine/widgets/Label.h"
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

// The draw-again captions exist in this window alone, so they are added after the base class has
// done its own start. SetUp then refreshes the window.
void RuneGachaUI::OnFirstFrame() {
  DrawWindow::OnFirstFrame();
  for (const Ref<Label>& label : {lb_btn_1, lb_btn_2}) label->SetText(DrawVerb());
  SetUp();
}

Node RuneGachaUI::Odds() const { return tables().json_Relic["rune"]; }

const Picture* RuneGachaUI::PictureOf(int result) const { return data().GetRuneSprite(result); }

void RuneGachaUI::Grant(int result) {
  data().AddRune(result);
  data().BaseDataUpdate("rune");
}

void RuneGachaUI::CheckNotice() { notices().CheckRelic("rune"); }

}  // namespace ember
