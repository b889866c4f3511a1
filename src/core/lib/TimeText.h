#pragma once

#include <string>

#include "core/time/DateTime.h"

/// Countdowns as the player reads them.
namespace ember::qzLib::Lib {

/// Seconds as "07", "01:07" or "01:00:07", the fraction dropped.
std::string FloatToTime(float tt);
/// Seconds in Korean words: "1분07초". Hours are not shown.
std::string FloatToTime_WithString(float tt);
/// The time left as "hh:mm:ss", with its sign; from a day on, only the number of days.
std::string TimeDiff(DateTime endTime, DateTime curTime);

}  // namespace ember::qzLib::Lib
