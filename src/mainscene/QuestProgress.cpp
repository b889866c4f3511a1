/*
 * Advances quest counters, finds out whether a reward is waiting and tells when the daily quests
 * belong to another day. Counters are added and compared through Lib as figures in text, and the
 * functions work on the record they are given.
 */
#include "mainscene/QuestProgress.h"

#include <algorithm>

#include "core/lib/Lib.h"
#include "core/save/Player.h"

namespace ember {

bool CountQuest(Player& record, bool isDaily, std::string_view type, std::string_view amount) {
  Achivement* quest = (isDaily ? record.Dic_Daily : record.Dic_Achivement).Find(type);
  if (!quest || (isDaily && quest->isClear)) return false;
  quest->curVal = Lib::PlusBiginteger(quest->curVal, amount);
  return true;
}

bool HasQuestToClaim(const Player& record, Node questTable) {
  const auto isMet = [](const Achivement& quest, Node row) {
    return Lib::CompareTwoFigures(quest.curVal, row["val"].Text());
  };
  const Node lifetime = questTable["achivement"], daily = questTable["daily"];
  for (const Node type : lifetime["type"]) {
    // A lifetime quest is judged by its counter alone; isClear is tested only for the daily ones
    // below.
    if (isMet(record.Dic_Achivement.at(type.Text()), lifetime[type.Text()])) return true;
  }
  return std::ranges::any_of(record.Dic_Daily, [&](const auto& entry) {
    return !entry.second.isClear && isMet(entry.second, daily[entry.first]);
  });
}

bool AreDailyQuestsStale(DateTime drawn, DateTime now) {
  // Drawn on 31 January, the quests are stale on 1 February because the month differs. Drawn on
  // the 15th, they are kept if the clock then says the 14th of that month.
  return drawn.Year() != now.Year() || drawn.Month() != now.Month() || drawn.Day() < now.Day();
}

}  // namespace ember
