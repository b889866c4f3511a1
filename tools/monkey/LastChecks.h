#pragma once

// Checks that take game time, for the end of a run in the normal stage. Each throws an Error that says what is wrong.
namespace ember {

class Driver;

/// Left alone, the game goes from stage to stage, and every skill and boost runs out.
void CheckIdling(Driver& driver);
/// The bonuses that play has added up are those that a start works out from the save.
void CheckRestart(Driver& driver);

}  // namespace ember
