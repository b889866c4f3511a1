#pragma once

namespace ember {

/// Game time in seconds: inside a fixed step the time of that step, and otherwise the frame's.
double StepTime();

}  // namespace ember
