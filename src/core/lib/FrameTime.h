#pragma once

#include <string_view>

#include "engine/base/Action.h"
#include "engine/time/Routine.h"

namespace ember {
class Animator;
}

namespace ember::qzLib {

enum class TIMESCALESTATE { PAUSE, DEFAULT, FAST, FASTEST, TIMESCALESTATE_END };

/// Helpers on the engine's game time.
namespace Lib {

/// Adds this frame to one shared stopwatch; when that reaches `fTime`, resets it and answers true.
bool bPassTime(float fTime);
/// Only DEFAULT, FAST and FASTEST change anything.
void SetTimeScale(TIMESCALESTATE state);
/// Runs the action at once and ends a frame later.
Routine TimeStreamingForUI(Action action);
/// Seconds; 0 when the animator has no clip of that name.
float GetLengthOfAnimatorClip(std::string_view clip, const Animator& anim);

}  // namespace Lib
}  // namespace ember::qzLib
