#pragma once

namespace ember {

class Driver;

/// Does what a lost player would: presses Start, follows the tutorial to its end, and then uses only the back key, the
/// loot's claim button and the door. An Error unless that leads to a normal stage that is being fought, with the board
/// and the buttons free.
void FindWayHome(Driver& driver);

/// One step on the way to the main scene or through the tutorial. False when there is none to take. `nth` is for
/// MergeTwins.
bool FollowGuide(Driver& driver, int nth);
/// Drags a piece onto its twin, the `nth` pair counting round. False when no two can merge.
bool MergeTwins(Driver& driver, int nth);

}  // namespace ember
