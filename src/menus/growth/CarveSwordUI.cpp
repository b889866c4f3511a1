/*
 * Shows the saved carve beside a new roll and settles which one the sword number keeps. SetUp
 * copies both, and only Decide writes to the save; ReturnBefore just charges gems, as the record
 * still holds the old carve. Both leave through CloseMe, whose "resetcarve" is the carve panel's
 * reset word, so the record must be written before it.
 */
#include "menus/growth/CarveSwordUI.h"

#include <algorithm>
#include <cctype>

#include "core/Core.h"
#include "economy/board/SwordFunc.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "menus/growth/Carving.h"
#include "ui/Feedback.h"
#include "ui/layers/UI_P_04.h"

namespace ember {
namespace {

/// "CA_GOLD" has the icon "carve_gold".
std::string IconOf(std::string type) {
  // Through unsigned char, because tolower is undefined for negative values.
  std::ranges::transform(type, type.begin(), [](unsigned char letter) { return std::tolower(letter); });
  // Keeps the underscore. A type without one would make substr throw.
  return "carve" + type.substr(type.find('_'));
}

}  // namespace

void CarveSwordUI::Column::Show(const Carve& carve) const {
  const bool isCarved = IsCarved(carve);
  icon->SetSprite(isCarved ? IconOf(carve.ca_Name) : "question");
  lb_Name->SetText(CommonText(carve.ca_Name));
  lb_Content->SetText(isCarved ? CarveText(carve) : CommonText("none"));
}

void CarveSwordUI::OnCreate() {
  lb_Title->SetText(CommonText("carvetitle"));
  before.lb_Contenttitle->SetText(CommonText("beforetitle"));
  after.lb_Contenttitle->SetText(CommonText("aftertitle"));
  lb_ReturnBtn->SetText(CommonText("returnbtn"));
  lb_DecideBtn->SetText(CommonText("decidebtn"));
}

void CarveSwordUI::SetUp(const Carve& _ca_1, const Carve& _ca_2, int swordNum) {
  ca_1 = _ca_1;
  ca_2 = _ca_2;
  swNum = swordNum;
  spr_SwordIcon->SetSprite(SwordKey(swNum));
  before.Show(ca_1);
  after.Show(ca_2);
}

void CarveSwordUI::Decide() {
  audio().EffSound("btn");
  player().dic_Carve.at(swNum) = ca_2;
  CloseMe();
}

void CarveSwordUI::ReturnBefore() {
  audio().EffSound("btn");
  // Without an old carve there is nothing to go back to: no gems are taken and the window stays
  // open.
  if (!IsCarved(ca_1)) return Toast("notpossiblereturn");
  if (!data().PossibleToPay("jem", kCarvePrice)) return Toast("lackofjem");
  data().PayPrice("jem", kCarvePrice);
  CloseMe();
}

void CarveSwordUI::CloseMe() {
  audio().EffSound("btn");
  Raise("UI_Menu_2", "resetcarve");
  UI_P_04::Get().CloseCarve();
}

}  // namespace ember
