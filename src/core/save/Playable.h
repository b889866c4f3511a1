#pragma once

#include "core/save/Player.h"
#include "core/save/RecordContext.h"

namespace ember {

/// Throws an Error that names the first thing in a record, as it was read, that would fail in play with these tables.
/// What SetNewData fills in may be missing, and what is merely odd passes: turning a save down costs the player all.
void RequirePlayable(const Player& stored, const RecordTables& tables);

}  // namespace ember
