#pragma once

// What the button on the board of a dungeon's panel does.
namespace ember {

inline constexpr int kTopPrisonFloor = 119;

/// Collects the least that every beaten ambush pays, where it is ready, and starts its cool-down.
void SkipAmbushes();
void AskForPrisonUpgrade();
void AskForDragon();

}  // namespace ember
