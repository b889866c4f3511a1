/*
 * Checks how date-times are read, written and subtracted, by comparing text forms. A table pairs a
 * device time zone with a text to read and the ISO text that must come back; the other tests cover
 * refused input and the format of spans.
 */
#include "core/time/DateTime.h"

#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "support/ScopedTimeZone.h"

namespace ember {
namespace {

// Digits past the seventh are cut off, and an offset that would lead before year 1 gives the first
// moment of year 1.
TEST(DateTimeTest, AnOffsetReadsAsTheSameMomentInLocalTime) {
  const struct {
    const char *zone, *read, *written;
  } kCases[] = {
      {"KST-9", "2019-09-01T00:00:00", "2019-09-01T00:00:00"},
      {"KST-9", "2020-02-28T20:15:30.1200+00:00", "2020-02-29T05:15:30.12+09:00"},
      {"KST-9", "2020-05-20T08:15:30.123456789Z", "2020-05-20T08:15:30.1234567Z"},
      {"NST3:30", "2021-01-01T01:00:00+09:00", "2020-12-31T12:30:00-03:30"},
      {"CET-1CEST,M3.5.0,M10.5.0/3", "2021-03-28T00:30:00+00:00", "2021-03-28T01:30:00+01:00"},
      {"CET-1CEST,M3.5.0,M10.5.0/3", "2021-03-28T01:30:00+00:00", "2021-03-28T03:30:00+02:00"},
      {"UTC0", "0001-01-01T00:00:00+09:00", "0001-01-01T00:00:00+00:00"},
  };
  for (const auto& [zone, read, written] : kCases) {
    // POSIX zone signs count westward, so KST-9 is nine hours ahead and 20:15:30+00:00 becomes
    // 05:15:30 on the next day.
    const ScopedTimeZone device(zone);
    EXPECT_EQ(DateTime::Parse(read).ToIso(), written);
  }
}

TEST(DateTimeTest, TurnsDownWhatIsNotInTheCalendar) {
  for (const char* text : {"", "2019-09-01", "2019-02-29T00:00:00", "0000-01-01T00:00:00", "2019-09-01T24:00:00",
                           "2019-09-01T00:00:00.", "2019-09-01T00:00:00+9", "2019-09-01T00:00:00 "}) {
    EXPECT_THROW(DateTime::Parse(text), Error) << text;
  }
  EXPECT_THROW(DateTime(9999, 12, 31).AddDays(1), Error);
}

TEST(DateTimeTest, SpansAreWrittenWithSignDaysAndFraction) {
  const DateTime start = DateTime::FromUnixSeconds(951'782'400);
  EXPECT_EQ(start.ToString(), "2000-02-29 00:00:00");
  // 26 hours split into one day and two hours; the fraction has seven digits and is left out when
  // it is zero.
  EXPECT_EQ((start.AddHours(26).AddSeconds(0.5) - start).ToString(), "1.02:00:00.5000000");
  EXPECT_EQ((start - start.AddSeconds(5)).ToString(), "-00:00:05");
}

}  // namespace
}  // namespace ember
