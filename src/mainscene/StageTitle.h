#pragma once

#include <string>

namespace ember {

class LevelManager;

/// The title of the stage or dungeon that is being played.
std::string StageTitle(const LevelManager& battle);
/// From 100 on the hundreds are set apart: stage 105 reads "1-5".
std::string NormalStageTitle(int stage);

}  // namespace ember
