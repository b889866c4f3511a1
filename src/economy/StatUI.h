#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace ember {

class Label;

/// The statistics page: the player's derived numbers, as they are at the moment of its opening.
class StatUI : public Component {
 public:
  /// `lb_01` lists bonuses and progress, `lb_02` lifetime counts and skills.
  Ref<Label> lb_Title, lb_01, lb_02, lb_Meter;

  void SetUp();

  /// The sums of the normal and of the rare relics' levels.
  static int GetRelicNumber();
  static int GetRelicZerakNumber();
  /// The entry being studied and its level, as "3-12".
  static std::string GetProLab();
  static std::string GetComLab();
  /// How many seconds the skill lasts at its level.
  static std::string GetSkillTime(std::string_view mySkill);

 private:
  void OnCreate() override;
};

}  // namespace ember
