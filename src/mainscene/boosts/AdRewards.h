#pragma once

#include "engine/base/Action.h"

// What every reward that costs an ad has in common.
namespace ember {

bool IsAdFree();
/// False, after a toast that says so, when there is no network.
bool RequireNetwork();
/// Runs `grant` once an ad has been watched, or at once for an ad-free player. Either way it counts as an ad for the
/// daily quest and the mission.
void GrantForAd(Action grant);

}  // namespace ember
