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

 private:
  void Listner(Object* sender, const std::string& word) override;
  void UpdateUI() override;
  void CheckUp();

  std::string myName;
};

}  // namespace ember
