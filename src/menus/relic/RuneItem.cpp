/*
 * Fills a rune grade's row from the relic table and the player's rune list, and answers what
 * MergeItem asks of it: the owned count, whether the grade is the top one, and the grant of the
 * next.
 */
#include "menus/relic/RuneItem.h"

#include "core/Core.h"
#include "core/lib/SevenDigits.h"
#include "engine/widgets/Sprite.h"
#include "ui/notices/GachaInfo.h"

namespace ember {

namespace {

const std::string& GradeName(int grade) { return tables().json_Relic["rune"]["Grade"][grade].Text(); }

}  // namespace

int& RuneItem::Count() const { return player().List_Rune[myNum].number; }

bool RuneItem::IsTopGrade() const { return myNum == Grades::kRuneCount - 1; }

void RuneItem::UpdateUI() {
  const Rune& rune = player().List_Rune[myNum];
  Show(GradeName(myNum), Lib::Split(lang()["rune"]["stats"].Text(), ','),
       {rune.power, rune.hp, SevenDigits(rune.atkspeed), SevenDigits(rune.movespeed)});
  icon->SetSprite(rune.isOpend ? "rune_" + std::to_string(myNum) : "question");
}

void RuneItem::GrantNextGrade() {
  const int next = myNum + 1;
  // Asked before AddRune, so the notice depends on whether the grade was open before this merge.
  if (!player().List_Rune[next].isOpend) gaInfo->SetUp2(next, GradeName(next));
  data().AddRune(next);
}

}  // namespace ember
