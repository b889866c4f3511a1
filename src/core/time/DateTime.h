#pragma once

#include <string>
#include <string_view>

#include "core/time/TimeSpan.h"

namespace ember {

enum class DateTimeKind { Unspecified, Utc, Local };

/// A date and time of day in the years 1 to 9999, as ticks of 100 ns since 0001-01-01.
/// Comparison and subtraction look at the clock's face only, whatever the kinds.
class DateTime {
 public:
  static constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

  constexpr DateTime() = default;
  /// Throws an Error outside the calendar, as does all arithmetic.
  static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  constexpr DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                     DateTimeKind kind = DateTimeKind::Unspecified)
      : ticks_(DayNumber(year, month, day) * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
               minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond),
        kind_(kind) {}
  /// A UTC time from the seconds since 1970.
  static DateTime FromUnixSeconds(double seconds);
  /// Reads ISO 8601. A time with an offset becomes the same moment in local time; throws an Error on anything else.
  static DateTime Parse(std::string_view text);

  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }
  /// The midnight at which this day began.
  DateTime Date() const { return *this - TimeOfDay(); }

  /// In the device's time zone. A time of unspecified kind is taken to be the other kind.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  /// ISO 8601 with as many decimals as needed; a local time ends with its offset, a UTC time with "Z".
  std::string ToIso() const;
  /// "2020-05-20 08:15:30", for people.
  std::string ToString() const;

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  DateTime operator+(TimeSpan span) const { return FromTicks(ticks_ + span.Ticks(), kind_); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  /// Days since 0001-01-01. Counting years from March puts the leap day last.
  static constexpr std::int64_t DayNumber(int year, int month, int day) {
    constexpr int kMarchToJanuary = 306;
    const int years = month > 2 ? year : year - 1;
    const int months = (month + 9) % 12;
    return years * 365 + years / 4 - years / 100 + years / 400 + (153 * months + 2) / 5 + day - 1 - kMarchToJanuary;
  }

  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace ember
