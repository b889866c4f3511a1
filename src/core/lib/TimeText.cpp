/*
 * Turns seconds or a span between two times into countdown text, dropping fractions of a second.
 */
#include "core/lib/TimeText.h"

#include <cmath>
#include <cstdlib>

namespace ember::qzLib::Lib {

namespace {

constexpr float kMinute = 60;
constexpr float kHour = 3600;

int MinutesOf(float seconds) { return static_cast<int>(std::fmod(seconds, kHour) / kMinute); }
int SecondsOf(float seconds) { return static_cast<int>(std::fmod(seconds, kMinute)); }

std::string TwoDigits(int value) {
  if (value < 0) return '-' + TwoDigits(-value);
  return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::string FloatToTime(float tt) {
  std::string text = TwoDigits(SecondsOf(tt));
  // Larger parts are put in front only once reached. The minutes are those within the hour: 3661
  // gives "01:01:01".
  if (tt >= kMinute) text = TwoDigits(MinutesOf(tt)) + ':' + text;
  if (tt >= kHour) text = TwoDigits(static_cast<int>(tt / kHour)) + ':' + text;
  return text;
}

std::string FloatToTime_WithString(float tt) {
  const int seconds = SecondsOf(tt);
  if (tt < kMinute) return std::to_string(seconds) + "초";
  // Whole minutes leave the seconds out: 120 gives "2분", 125 gives "2분05초".
  return std::to_string(MinutesOf(tt)) + "분" + (seconds == 0 ? "" : TwoDigits(seconds) + "초");
}

std::string TimeDiff(DateTime endTime, DateTime curTime) {
  const std::string span = (endTime - curTime).ToString();
  // The same cut drops a fraction or, from a day on, everything after the days; without a point,
  // npos keeps the whole text.
  return span.substr(0, span.find('.'));
}

}  // namespace ember::qzLib::Lib
