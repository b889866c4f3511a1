#pragma once

#include "core/save/record/ForgeRecords.h"
#include "engine/scene/Component.h"

namespace ember {

class Label;
class Sprite;

/// The window in which the player takes a newly rolled carve, or pays again to keep the old one.
class CarveSwordUI : public Component {
 public:
  struct Column {
    Ref<Label> lb_Contenttitle, lb_Name, lb_Content;
    Ref<Sprite> icon;

    void Show(const Carve& carve) const;
  };

  Column before, after;
  Ref<Label> lb_Title, lb_ReturnBtn, lb_DecideBtn;
  Ref<Sprite> spr_SwordIcon;

  void SetUp(const Carve& _ca_1, const Carve& _ca_2, int swordNum);
  void Decide();
  void ReturnBefore();
  void CloseMe();

 private:
  void OnCreate() override;

  Carve ca_1, ca_2;
  int swNum = 0;
};

}  // namespace ember
