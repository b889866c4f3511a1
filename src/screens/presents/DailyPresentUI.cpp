/*
 * Shows the present on offer and grants it when the button is pressed. The offer is asked for
 * again at the press, so what counts is the offer of that moment and not the one SetUp showed.
 */
#include "screens/presents/DailyPresentUI.h"

#include "core/Core.h"
#include "core/manager/Tickets.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "mainscene/InfoManger.h"
#include "ui/layers/UI_P_04.h"

namespace ember {
namespace {

/// The tickets that a kind of present adds to; null for gems.
int* TicketsOf(const std::string& kind) {
  if (kind == "free_char") return &player().baseData.freeChar;
  return kind == "free_rune" ? &player().baseData.freeRune : nullptr;
}

void Grant(const DailyPresent& present) {
  int* tickets = TicketsOf(present.kind);
  // Every kind without a ticket counter ends here, so an unknown kind is paid in gems too.
  if (!tickets) return data().PlusReward("jem", present.amount);
  AddTickets(*tickets, Lib::ToInt(present.amount));
}

}  // namespace

void DailyPresentUI::OnCreate() {
  lb_Title->SetText(CommonText("mail"));
  lb_Btn->SetText(lang()["Quest"]["btn"].Text());
}

void DailyPresentUI::SetUp() {
  // Without an offer the window still opens, with an amount of "0".
  const DailyPresent present = data().OfferedPresent().value_or(DailyPresent{.amount = "0"});
  lb_Cation->SetText(data().PresentCaption(player().baseData.selLang));
  iconSpr->SetSprite(TicketsOf(present.kind) ? present.kind : "jem");
  lb_Number->SetText(present.amount);
}

void DailyPresentUI::ClickGetBtn() {
  BaseData& base = player().baseData;
  const std::optional<DailyPresent> present = data().OfferedPresent();
  // The flag and the number must both match to refuse: with the flag set and dailyNum at 7,
  // present 7 is passed over and present 8 is granted.
  if (present && !(base.isGetDaily && base.dailyNum == present->number)) {
    Grant(*present);
    base.isGetDaily = true;
    base.dailyNum = present->number;
  }
  // Reached without a grant as well, so the button closes the window either way.
  notices().CheckMail();
  UI_P_04::Get().CloseDailyObj();
}

}  // namespace ember
