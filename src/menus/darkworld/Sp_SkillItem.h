#pragma once

#include "ui/Item.h"

namespace ember {

class Label;
class Sprite;

/// A row that shows one of the squad's skills. It has nothing to sell: skills grow with the spirit.
class Sp_SkillItem : public Item {
 public:
  Ref<Label> lb_Title, lb_Content, lb_Lock;
  Ref<Sprite> sp_Icon;
  Ref<Object> lockObj;

  void SetUp(int index) override;
  /// Raises a skill if the spirit's new level is one that does, and answers whether. It needs no row, because the panel
  /// may have been hidden while the gauge filled.
  static bool UpgradeData(const std::string& name);

 private:
  void Listner(Object* sender, const std::string& word) override;
  void UpdateUI() override;
  void CheckUp();
  /// Whether the spirit's level is one at which the skill gains a level, its maximum aside.
  static bool RisesAtSpiritLevel(const std::string& name);
  static const std::string& GetNameOfSkill(int index);

  std::string myName;
};

}  // namespace ember
