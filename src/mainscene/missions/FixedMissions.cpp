/*
 * Decides from the player's record alone whether a fixed mission is fulfilled. A mission's index
 * picks its test from one table, and IsFixedMissionMet guards that lookup. The tests read stored
 * levels and counters, so a mission can already be met when its turn comes.
 */
#include "mainscene/missions/FixedMissions.h"

#include <algorithm>

#include "core/lib/Lib.h"
#include "core/save/Player.h"

namespace ember {
namespace {

bool HasCounted(std::string_view counter) { return Lib::CompareTwoFigures(counter, "1"); }

// One locked sword is enough, despite the name.
bool CheckAllSwordLock(const Player& p) {
  return std::ranges::any_of(p.dic_Sword, [](const auto& entry) { return entry.second.isLock; });
}

// The order is that of the mission texts, and the player's record stores the index, so a test
// moved or inserted here shifts the missions of existing players.
constexpr bool (*kTests[])(const Player&) = {
    [](const Player& p) { return HasCounted(p.baseData.composeCounter); },
    [](const Player& p) { return p.dic_Enchant.at("SOUL").e_Lv > 0; },
    [](const Player& p) { return p.dic_Enchant.at("POWER").e_Lv >= 10; },
    [](const Player& p) { return p.dic_Enchant.at("HP").e_Lv >= 10; },
    [](const Player& p) { return p.dic_Production.at("SOLDIER").p_Lv > 0; },
    [](const Player& p) { return p.dic_Production.at("GETMAX").p_Lv >= 3; },
    [](const Player& p) { return p.dic_Production.at("MAKEMAX").p_Lv >= 3; },
    [](const Player& p) { return p.dic_Production.at("AUTOCOMPOSE").p_Lv >= 2; },
    [](const Player& p) { return p.dic_Production.at("AUTOMAKE").p_Lv >= 2; },
    [](const Player& p) { return HasCounted(p.baseData.rulletCounter); },
    [](const Player& p) { return p.SpiritData.sp_Lv > 0; },
    [](const Player& p) { return HasCounted(p.baseData.ambushCounter); },
    [](const Player& p) { return p.stageData.curStage == 1; },
    [](const Player& p) { return p.dic_Enchant.at("GOLD").e_Lv >= 30; },
    [](const Player& p) { return HasCounted(p.baseData.runeCounter); },
    CheckAllSwordLock,
    [](const Player& p) { return p.baseData.curAttGot > 0; },
    [](const Player& p) { return HasCounted(p.baseData.miningCounter); },
};
static_assert(std::size(kTests) == kFixedMissionCount);

}  // namespace

// The range check comes first: index 18, reached once the fixed missions are done, gives false
// instead of reading past the table.
bool IsFixedMissionMet(const Player& record, int index) {
  return index >= 0 && index < kFixedMissionCount && kTests[index](record);
}

}  // namespace ember
