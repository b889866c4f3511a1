#pragma once

#include <string>

// What must hold whatever the player does. Each check throws an Error that says what does not.
namespace ember {

class Driver;

void Require(bool holds, const std::string& otherwise);

/// The main scene is open and has had its first frames.
bool IsInMainScene(const Driver& driver);
/// Pieces and their records agree, so do the units and their lists, and no window or backdrop is left without the
/// other. Cheap enough for every action.
void CheckScene();
/// No amount is negative, and the game would accept the record from its save file and from the cloud.
void CheckRecord(const Driver& driver);

}  // namespace ember
