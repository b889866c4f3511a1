#pragma once

#include <functional>

#include "platform/desktop/launch/Options.h"

namespace ember {

struct Player;

/// Puts a save into the options' data directory: a new game past its prologue and tutorial, as `edit` leaves it. The
/// edit may read the tables. No Driver may live meanwhile.
void WriteSampleSave(const Options& options, const std::function<void(Player&)>& edit);

// Edits that turn a new game into one that has been played.

/// Some hours in: all but the dragon is open, and a few dozen purchases empty any purse.
void MakeMiddleGame(Player& save);
/// Weeks in: everything is open and owned, the board is full, amounts have 30 digits, and every capped track and every
/// dungeon stands just below its top.
void MakeLateGame(Player& save);
/// The same, where neither an ad nor the notice of a new sword comes between a script's taps.
void MakeUndisturbedLateGame(Player& save);

}  // namespace ember
