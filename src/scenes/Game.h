#pragma once

namespace ember {

/// Makes the running engine Emberhost: gives it the cameras and the scenes. Opening "startSc" then starts the game.
void InstallGame();

}  // namespace ember
