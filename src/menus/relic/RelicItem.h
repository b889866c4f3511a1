#pragma once

#include "menus/relic/RelicKind.h"
#include "ui/Item.h"

namespace ember {

class Label;
class Sprite;

/// A relic's row: its level, and its two stats now and at the next level.
class RelicItem : public Item {
 public:
  Ref<Sprite> icon;
  Ref<Label> lb_Title, lb_Content, lb_Number;
  int num = 0;

  void SetUp(int index) override;

 protected:
  explicit RelicItem(const RelicKind& kind) : kind_(kind) {}

 private:
  void Listner(Object* sender, const std::string& word) override;
  void UpdateUI() override;
  std::string StatLine(int slot) const;

  const RelicKind& kind_;
};

class RelicNorItem : public RelicItem {
 public:
  RelicNorItem() : RelicItem(kNormalRelics) {}
};

class RelicRareItem : public RelicItem {
 public:
  RelicRareItem() : RelicItem(kRareRelics) {}
};

}  // namespace ember
