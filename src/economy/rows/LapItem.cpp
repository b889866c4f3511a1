/*
 * Runs the upgrade row of one lab, chosen by lab_. Title, price, value and cap are read afresh
 * from the saved entry at myNum and its table row, so after a change of myNum only the icon needs
 * SetData. ClickUpgrade pays, raises the entry, hands the isCurrentTg mark on at the cap, then
 * redraws, raises labchange and saves.
 */
#include "economy/rows/LapItem.h"

#include "core/Core.h"
#include "economy/rows/ValueText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "mainscene/InfoManger.h"
#include "ui/Feedback.h"

namespace ember {
namespace {

/// The title's two pieces, and the words before the chance.
Node TextsOf(Lab lab) { return lang()["growth"]["lab"][lab == Lab::Production ? "lapproduction" : "lapcompose"]; }

}  // namespace

Node LapItem::Row() const {
  return tables().json_Growth["lab"][lab_ == Lab::Production ? "labproduct" : "labcompose"]["contents"][myNum];
}

bool LapItem::IsAtMax() const { return Entry().l_Lv >= Row()["maxlv"].Int(); }

void LapItem::SetUp(int index) {
  myNum = index;
  lb_Btn->SetText(lang()["growth"]["lab"]["button"].Text());
  SetData();
  UpdateUI();
}

void LapItem::SetData() { icon->SetSprite(Row()["sprite"].Text()); }

std::string LapItem::Title() const {
  // The player sees swords one higher: entry i forges sword i + 1, or lets a merge of sword i leap to i + 2.
  const std::string& pieces = TextsOf(lab_)[0].Text();
  // For entry 0 the production title is framed with 2; the compose title begins with 1 and is
  // framed with 3.
  const std::string subject = lab_ == Lab::Production ? Lib::Frame(pieces, myNum + 2)
                                                      : std::to_string(myNum + 1) + Lib::Frame(pieces, myNum + 3);
  return "Lv." + std::to_string(Entry().l_Lv) + ") " + subject + " (MAX:" + Row()["maxlv"].Text() + ")";
}

std::string LapItem::NextValue() const {
  // An unstudied production entry takes the table's starting value as it is; otherwise the
  // increment is added, in the compose lab from level 0 on.
  if (lab_ == Lab::Production && Entry().l_Lv == 0) return Row()["val"].Text();
  return Lib::PlusBiginteger(Entry().l_Val, Row()["valIncre"].Text());
}

std::string LapItem::GetCurPrice() const {
  const ZerakBonus& pact = player().ZerakBonus;
  const std::string& price = Entry().l_Price;
  // The stored price stays undiscounted; the cut is worked out anew at each call.
  if (pact.db_Lv <= 0) return price;
  return Lib::MinusBiginteger(price, Lib::CalPercentageToValue_Rate(price, pact.db_Val[static_cast<int>(lab_)]));
}

void LapItem::UpdateUI() {
  lb_Title->SetText(Title());
  lb_Content->SetText(TextsOf(lab_)[1].Text() + InHundredths(Entry().l_Val) + " > " + InHundredths(NextValue()) +
                      "(%)");
  ShowPrice(Row()["payment"].Text(), GetCurPrice());
  // Only a lab's last entry is ever shown at its cap.
  btn->SetUsable(!IsAtMax());
}

void LapItem::ClickUpgrade() {
  if (IsAtMax()) return;
  const std::string& payment = Row()["payment"].Text();
  if (!data().PossibleToPay(payment, GetCurPrice())) return Refuse("lackofdstone");
  Celebrate();
  data().PayPrice(payment, GetCurPrice());

  Lap& entry = Entry();
  // Must come before the level goes up, because NextValue treats level 0 as a special case.
  entry.l_Val = NextValue();
  ++entry.l_Lv;
  if (!IsAtMax()) {
    entry.l_Price = Lib::PlusBiginteger(entry.l_Price, Row()["price"].Text());
  } else if (myNum + 1 < LabEntries(lab_).Count()) {
    // Here entry still refers to the finished one, while Entry() follows myNum to the next. At the
    // lab's last entry neither branch runs, and the row stays there.
    entry.isCurrentTg = false;
    ++myNum;
    Entry().isCurrentTg = true;
    SetData();
  }
  UpdateUI();
  notices().CheckGrowth("dstone");
  Raise("ev_UIItem", "labchange");
  data().SaveData();
}

}  // namespace ember
