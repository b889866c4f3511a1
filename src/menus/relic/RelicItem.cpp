/*
 * Draws one relic's row from its kind's tables and the saved record, and draws it again on the
 * kind's redraw word. Since the kinds have different words, a draw of one leaves the other's rows
 * alone.
 */
#include "menus/relic/RelicItem.h"

#include "core/Core.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace ember {

void RelicItem::SetUp(int index) {
  num = index;
  icon->SetSprite(kind_.KeyOf(num));
  UpdateUI();
}

void RelicItem::Listner(Object*, const std::string& word) {
  if (word == kind_.redrawWord) UpdateUI();
}

void RelicItem::UpdateUI() {
  const int level = kind_.SavedOf(num).rc_Lv;
  lb_Number->SetText(std::to_string(level) + "/" + kind_.EntryOf(num)["maxlv"].Text());
  lb_Title->SetText(kind_.TitleOf(num));
  lb_Content->SetText(StatLine(0) + "\n" + StatLine(1));
  // A relic not yet gained shows as a black shape.
  icon->color = level == 0 ? kBlack : kWhite;
}

std::string RelicItem::StatLine(int slot) const {
  const Relic& relic = kind_.SavedOf(num);
  const std::string& value = relic.rc_Val[slot];
  // The next value is only computed for display, with the same gain that a draw adds.
  return RelicStatLine(relic.rc_Stat[slot], value,
                       Lib::PlusBiginteger(value, kind_.EntryOf(num)["valIncre"][slot].Text()));
}

}  // namespace ember
