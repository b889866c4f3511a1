#pragma once

#include "engine/base/Action.h"
#include "platform/desktop/launch/Options.h"

namespace ember {

/// Plays the game in a window until it quits. `install` registers its scenes with the engine.
void PlayOnDesktop(const Options& options, const Action& install);

}  // namespace ember
