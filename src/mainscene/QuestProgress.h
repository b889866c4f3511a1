#pragma once

#include <string_view>

#include "core/time/DateTime.h"
#include "engine/data/Node.h"

namespace ember {

struct Player;

/// Adds to a quest's counter. False, with nothing changed, when the record lacks it or it is a claimed daily quest.
bool CountQuest(Player& record, bool isDaily, std::string_view type, std::string_view amount);
bool HasQuestToClaim(const Player& record, Node questTable);
/// A clock that went back within the month draws nothing.
bool AreDailyQuestsStale(DateTime drawn, DateTime now);

}  // namespace ember
