/*
 * Holds a length of time as a single signed tick count. The factories for larger units multiply
 * down to seconds and end in FromSeconds, so its limit and rounding hold for them too. The parts
 * split the count as a clock does, while the totals express all of it in one unit.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace ember {

/// A signed length of time in ticks of 100 ns.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  // Explicit, so that a bare number is not silently taken for ticks.
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
  static TimeSpan FromDays(double days) { return FromHours(days * 24); }

  constexpr std::int64_t Ticks() const { return ticks_; }
  /// The parts that a clock would show, each with the span's sign.
  int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  // The remainder removes whole days first: 90,000 seconds give 1 day and 1 hour, and -90 seconds
  // give -1 minute and -30 seconds.
  int Hours() const { return static_cast<int>(ticks_ % kTicksPerDay / kTicksPerHour); }
  int Minutes() const { return static_cast<int>(ticks_ % kTicksPerHour / kTicksPerMinute); }
  int Seconds() const { return static_cast<int>(ticks_ % kTicksPerMinute / kTicksPerSecond); }

  // Here 90 seconds are 1.5 minutes, where Minutes() says 1.
  double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }

  /// "[-][d.]hh:mm:ss[.fffffff]"
  std::string ToString() const;

  TimeSpan operator-() const { return TimeSpan(-ticks_); }
  // Has no range check of its own; DateTime checks the result when a span is added to a date.
  TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
  auto operator<=>(const TimeSpan&) const = default;

 private:
  std::int64_t ticks_ = 0;
};

}  // namespace ember
