/*
 * Builds a span from seconds, rounded to the nearest tick, and writes a span as text.
 */
#include "core/time/TimeSpan.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/base/Error.h"

namespace ember {

TimeSpan TimeSpan::FromSeconds(double seconds) {
  constexpr double kLongest = 4e11;  // more than the whole calendar, and safe to add to any date
  // The negated form also refuses NaN, for which every such comparison is false.
  if (!(std::abs(seconds) <= kLongest)) throw Error(fmt::format("{} seconds are no length of time", seconds));
  const double whole = std::trunc(seconds);
  // Whole seconds are multiplied as integers, since a double cannot hold every tick count of this
  // size.
  return TimeSpan(std::llround(whole) * kTicksPerSecond + std::llround((seconds - whole) * kTicksPerSecond));
}

std::string TimeSpan::ToString() const {
  if (ticks_ < 0) return "-" + (-*this).ToString();
  std::string text = Days() > 0 ? fmt::format("{}.", Days()) : "";
  text += fmt::format("{:02}:{:02}:{:02}", Hours(), Minutes(), Seconds());
  if (const std::int64_t fraction = ticks_ % kTicksPerSecond) text += fmt::format(".{:07}", fraction);
  return text;
}

}  // namespace ember
