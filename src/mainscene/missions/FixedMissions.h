#pragma once

namespace ember {

struct Player;

/// The missions that walk a new player through the game. Their texts are the language table's "tutorial/content".
inline constexpr int kFixedMissionCount = 18;

/// False for an index that names none.
bool IsFixedMissionMet(const Player& record, int index);

}  // namespace ember
