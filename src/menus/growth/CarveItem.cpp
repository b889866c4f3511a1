/*
 * Charges gems for a random carve and hands it, beside the saved one, to the compare window. The
 * row's text comes from the saved record, so a roll alone does not change it.
 */
#include "menus/growth/CarveItem.h"

#include "core/Core.h"
#include "economy/board/SwordFunc.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "menus/growth/Carving.h"
#include "ui/Feedback.h"
#include "ui/layers/UI_P_04.h"

namespace ember {

void CarveItem::SetUp(int index) {
  myNum = index;
  const std::string sword = SwordKey(index);
  icon->SetSprite(sword);
  lb_Title->SetText(CommonText(sword));
  lb_Btn->SetText(lang()["growth"]["carve"]["button"].Text());
  ShowPrice("jem", kCarvePrice);
  UpdateUI();
}

void CarveItem::UpdateUI() {
  const Carve& carve = player().dic_Carve.at(myNum);
  lb_Content->SetText(IsCarved(carve) ? CarveText(carve) : lang()["growth"]["carve"]["none"].Text());
}

void CarveItem::ClickUpgrade() {
  if (!data().PossibleToPay("jem", kCarvePrice)) return Refuse("lackofjem");
  Celebrate();
  // Paid before the window opens, so the roll costs its gems whichever carve is kept.
  data().PayPrice("jem", kCarvePrice);
  UI_P_04::Get().OpenCarve(player().dic_Carve.at(myNum), RollCarve(), myNum);
}

}  // namespace ember
