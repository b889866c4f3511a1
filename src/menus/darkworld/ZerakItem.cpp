/*
 * Sells levels of one zerak for the stone that its table entry names, and derives the set's bonus
 * from the weakest zerak. SetUp must come first, since it fixes the name and the entry that the
 * other methods read. An upgrade pays, raises the saved zerak, then refreshes the notice, the
 * bonus and the row.
 */
#include "menus/darkworld/ZerakItem.h"

#include <algorithm>
#include <limits>

#include "core/Core.h"
#include "economy/rows/ValueText.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "mainscene/InfoManger.h"
#include "ui/Feedback.h"

namespace ember {

const std::string& ZerakItem::GetMyName(int index) { return tables().json_Dark["zerak"]["itemtype"][index].Text(); }

void ZerakItem::SetUp(int index) {
  myNm = GetMyName(index);
  entry_ = tables().json_Dark["zerak"][myNm];
  icon->SetSprite(entry_["sprite"].Text());
  lb_Btn->SetText(lang()["darkworld"]["zerak"]["btn"].Text());
  UpdateUI();
}

void ZerakItem::UpdateUI() {
  const Zerak& zerak = player().Dic_Zerak.at(myNm);
  const Node words = lang()["darkworld"]["zerak"][myNm];
  const std::string next = Lib::PlusBiginteger(zerak.dv_Val, entry_["valIncre"].Text());
  ShowTitle(zerak.dv_Lv, false, words[0].Text() + "   (MAX : " + entry_["maxlv"].Text() + ")");
  lb_Content->SetText(words[1].Text() + "\n" + InHundredths(zerak.dv_Val) + " > " + InHundredths(next) + "(%)");
  ShowPrice(entry_["payment"].Text(), zerak.dv_Price);
}

void ZerakItem::ClickUpgrade() {
  Zerak& zerak = player().Dic_Zerak.at(myNm);
  if (zerak.dv_Lv >= entry_["maxlv"].Int()) return RefuseWithText("Max");
  const std::string& stone = entry_["payment"].Text();
  SavedAmount& balance = player().Dic_ZerakStone.at(stone);
  if (!Lib::CompareTwoFigures(balance, zerak.dv_Price)) return Refuse(stone);

  // Paid at the current price, before that price is raised for the next level.
  balance = Lib::MinusBiginteger(balance, zerak.dv_Price);
  ++zerak.dv_Lv;
  zerak.dv_Val = Lib::PlusBiginteger(zerak.dv_Val, entry_["valIncre"].Text());
  zerak.dv_Price = Lib::PlusBiginteger(zerak.dv_Price, entry_["price"].Text());
  notices().CheckDarkWorld("zerakstone");
  UpdateData();
  UpdateUI();
  Celebrate();
}

void ZerakItem::UpdateData() const {
  const Node table = tables().json_Dark["zerak"];
  int lowest = std::numeric_limits<int>::max();
  // The new level is already saved here, so raising the weakest zerak can lift this minimum.
  for (const Node key : table["itemtype"]) lowest = std::min(lowest, player().Dic_Zerak.at(key.Text()).dv_Lv);

  const Node rule = table["zerakbonus"];
  // A lowest level of 3 adds valIncre twice to the base value; 0 or 1 adds nothing.
  const std::string gain = Lib::TimesBiginteger(rule["valIncre"][0].Text(), std::to_string(std::max(0, lowest - 1)));
  ZerakBonus& bonus = player().ZerakBonus;
  bonus.db_Val[1] = bonus.db_Val[0] = Lib::PlusBiginteger(rule["val"][0].Text(), gain);
  // The exchange stores the new level and yields the old one, so the event goes out only when the
  // lowest level has risen.
  if (std::exchange(bonus.db_Lv, lowest) < lowest) Raise("ev_UIItem", "zerakchange");
}

}  // namespace ember
