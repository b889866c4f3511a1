/*
 * Answers whether a tutorial target is already fulfilled, by comparing its name with the known
 * ones and reading the player's record, the notice window or the mines.
 */
#include "mainscene/tutorial/TargetGoals.h"

#include <algorithm>

#include "core/Core.h"
#include "mainscene/GManager.h"
#include "mainscene/mines/Mines.h"
#include "ui/layers/UI_P_04.h"

namespace ember {

bool IsGoalMet(std::string_view target) {
  const Player& record = player();
  if (target == kBlankTarget) return record.dic_Sword.at(1).lv > 0 && !UI_P_04::Get().IsOpen();
  // The board is full: a MAKEMAX value of 8 needs 8 swords in the list.
  if (target == "productionsw") return record.p_SwordList.Count() >= Lib::ToInt(record.dic_Production.at("MAKEMAX").p_Val);
  if (target == "soul") return record.dic_Enchant.at("SOUL").e_Lv > 0;
  if (target == "soldier") return record.dic_Production.at("SOLDIER").p_Lv > 0;
  if (target == "levelup") return record.SpiritData.sp_Lv > 0;
  if (target == "mine_0") return game().mines->shafts.front()->IsDigging();
  if (target == "relicGet") {
    return std::ranges::any_of(record.Dic_NorRelic, [](const auto& entry) { return entry.second.rc_Lv > 0; });
  }
  // A target not listed above counts as still to be done.
  return false;
}

}  // namespace ember
