/*
 * Shows one entry of the book and lets the player lock it. SetUp must come first, as it sets the
 * kind and number by which the other methods find the entry's record; the lock itself is read from
 * and written to the save, with no copy kept here.
 */
#include "screens/book/DrawingItem.h"

#include "core/Core.h"
#include "core/save/OwnedSoldier.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/Feedback.h"

namespace ember {

void DrawingItem::SetUp(bool isSword, bool isObtained, const std::string& sprite, Action action) {
  isSw = isSword;
  isOpen = isObtained;
  // "12_sol" gives 12. ShowRank and ShowLock below depend on it.
  number_ = Lib::ToInt(Lib::Split(sprite, '_').front());
  if (action) myAction = std::move(action);
  (isSw ? spr_SwordIcon : spr_NorIcon)->SetSprite(sprite);
  spr_SwordIcon->SetActive(isOpen && isSw);
  spr_NorIcon->SetActive(isOpen && !isSw);
  q_Obj->SetActive(!isOpen);
  ShowRank();
  ShowLock();
}

void DrawingItem::ClickBtn() {
  audio().EffSound("btn");
  RunIfSet(myAction);
}

// Owned soldiers alone have a record, so SetLock checks isOpen before it writes through this
// pointer.
bool* DrawingItem::SavedLock() const {
  if (isSw) return &player().dic_Sword.at(number_).isLock;
  Solider* soldier = OwnedSoldier(player(), number_);
  return soldier ? &soldier->isLock : nullptr;
}

void DrawingItem::SetLock(bool isLocked) {
  audio().EffSound("btn");
  // Soldier 0 fills whatever places the others leave, so it always marches.
  if (!isOpen || (!isSw && number_ == 0)) return;
  *SavedLock() = isLocked;
  if (isSw) Raise("swordlock", std::to_string(number_));
  if (isSw && !isLocked) Raise("ev_Production", "AUTOCOMPOSE");
  ShowLock();
  ReportMission(*this);
}

void DrawingItem::ShowLock() {
  const bool* lock = SavedLock();
  const bool isLocked = lock && *lock;
  lockObj->SetActive(isLocked);
  openObj->SetActive(!isLocked);
}

// The colour is looked up by the grade just written to the label, so the text goes first.
void DrawingItem::ShowRank() {
  lb_Rank->SetText(isSw ? std::to_string(number_ + 1) : tables().json_Dark["army"]["gradebynum"][number_].Text());
  lb_Rank->color = isSw ? kWhite : data().GetMyColor(lb_Rank->Text());
}

}  // namespace ember
