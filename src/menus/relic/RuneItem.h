#pragma once

#include "menus/MergeItem.h"

namespace ember {

class Sprite;

/// A grade of runes: its picture, its stats, and how many are owned.
class RuneItem : public MergeItem {
 public:
  RuneItem() : MergeItem("resetrune", "runemerge") {}

  Ref<Sprite> icon;

 private:
  void UpdateUI() override;
  int& Count() const override;
  bool IsTopGrade() const override;
  void GrantNextGrade() override;
};

}  // namespace ember
