/*
 * Shows one grade's stats and soldier portraits, and draws a soldier of class myNum + 1 as the
 * grant. The row's index gives the grade's name, and that name leads to both the table entry and
 * the player's saved merge count.
 */
#include "menus/darkworld/ArmyItem.h"

#include "core/Core.h"
#include "core/manager/Odds.h"
#include "core/save/OwnedSoldier.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Sprite.h"
#include "ui/Feedback.h"
#include "ui/notices/GachaInfo.h"

namespace ember {

const std::string& ArmyItem::MyGrade() const { return tables().json_Dark["army"]["Grade"][myNum].Text(); }

int& ArmyItem::Count() const { return player().Dic_SolMerge.at(MyGrade()); }

void ArmyItem::UpdateUI() {
  const Node entry = tables().json_Dark["army"][MyGrade()];
  std::vector<std::string> captions;
  for (const Node caption : lang()["darkworld"]["army"]["contents"]) captions.push_back(caption.Text());
  Show(MyGrade(), captions,
       {entry["power"].Text(), entry["hp"].Text(), entry["atkspeed"].Text(), entry["movespeed"].Text()});

  int cells = 0;
  for (const Node number : entry["nums"]) {
    Sprite& portrait = grid->Cell(cells++).Child(0).Child(0).Get<Sprite>();
    portrait.SetSprite(OwnedSoldier(player(), number.Int()) ? number.Text() + "_sol" : "question");
  }
  grid->HideFrom(cells);
  grid->Reposition();
}

void ArmyItem::GrantNextGrade() {
  const int number = DrawSoldierOfClass(myNum + 1);
  // Ownership is asked before AddSoldier records the draw, so a first copy opens gaInfo with its
  // grade while a repeat gets only a toast.
  if (OwnedSoldier(player(), number)) {
    Toast("suc");
  } else {
    gaInfo->SetUp(number, tables().json_Dark["army"]["gradebynum"][number].Text());
  }
  data().AddSoldier(number);
}

}  // namespace ember
