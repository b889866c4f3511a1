#pragma once

#include "core/save/Player.h"
#include "core/save/RecordContext.h"

namespace ember {

using AddStatBonus = std::function<void(const std::string& stat, const std::string& value)>;

/// Works out every relic's two values from its level and hands each to `addBonus`, normal relics first.
void RecomputeRelics(Player& player, Node relicTable, const AddStatBonus& addBonus);

/// Brings a record read from a file up to the current layout, and adds the swords, relics and lifetime quests that the
/// tables have gained since. Doing so twice changes nothing more.
void SetNewData(Player& player, const RecordContext& context);

/// The cards that one soldier level cost, in the versions in which soldiers had levels.
int SolNeedCardNum(std::string_view soldierClass);

}  // namespace ember
