/*
 * Converts between ticks and calendar parts, between local time and UTC, and to and from ISO 8601
 * text. The calendar comes from std::chrono and the zone offset from localtime_r, both reached by
 * counting from 1970. IsoReader consumes its text from the front, so its parts must be read in the
 * order in which they are written. FromTicks refuses ticks outside the calendar, while changes of
 * zone are clamped first and so do not throw.
 */
#include "core/time/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

#include "engine/base/Error.h"

namespace ember {
namespace {

constexpr DateTime kUnixEpoch(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc);

std::chrono::year_month_day Calendar(DateTime time) {
  // Date() drops the time of day first, so the difference is a whole number of days and the
  // truncation in Days() loses nothing, before 1970 either: 1969-12-31 gives -1.
  return std::chrono::sys_days(std::chrono::days((time.Date() - kUnixEpoch).Days()));
}

/// In whole minutes, which is all that ISO 8601 can write.
TimeSpan OffsetAtUtc(std::int64_t ticks) {
  // A date's ticks count from year 1 and are not negative, so dividing before subtracting rounds
  // down for times before 1970 too.
  const std::time_t seconds = ticks / TimeSpan::kTicksPerSecond - kUnixEpoch.Ticks() / TimeSpan::kTicksPerSecond;
  std::tm local{};
  localtime_r(&seconds, &local);
  // An offset of -17762 seconds becomes -296 minutes, which is -04:56.
  return TimeSpan(local.tm_gmtoff / 60 * TimeSpan::kTicksPerMinute);
}

/// The first guess can lie on the wrong side of a change to or from summer time; the second cannot.
TimeSpan OffsetAtLocal(std::int64_t ticks) { return OffsetAtUtc(ticks - OffsetAtUtc(ticks).Ticks()); }

/// A change of zone at the very ends of the calendar stays inside it.
DateTime Clamped(std::int64_t ticks, DateTimeKind kind) {
  return DateTime::FromTicks(std::clamp<std::int64_t>(ticks, 0, DateTime::kMaxTicks), kind);
}

/// Takes an ISO 8601 text apart from left to right.
class IsoReader {
 public:
  explicit IsoReader(std::string_view text) : text_(text), rest_(text) {}

  DateTime Read() {
    // Date() needs a statement of its own: in Date() + Time() the operands could be evaluated in
    // either order.
    const DateTime date = Date();
    const DateTime face = date + Time();
    const bool isUtc = Skip('Z');
    const std::optional<TimeSpan> offset = isUtc ? std::nullopt : Offset();
    Require(rest_.empty());
    // 10:00 at +02:00 is 08:00 UTC, which is then shown in the device's zone.
    if (offset) return Clamped(face.Ticks() - offset->Ticks(), DateTimeKind::Utc).ToLocalTime();
    // A "Z" time stays UTC and is not made local; a text with neither "Z" nor offset stays of
    // unspecified kind.
    return isUtc ? DateTime::FromTicks(face.Ticks(), DateTimeKind::Utc) : face;
  }

 private:
  DateTime Date() {
    const int year = Number(4, 9999);
    const int month = NumberAfter('-', 12);
    const int day = NumberAfter('-', 31);
    // The limits above let 2023-02-29 through, and only the calendar test refuses it. Year 0 is
    // valid to std::chrono but lies before the first tick.
    Require(year > 0 && (std::chrono::year(year) / month / day).ok());
    return {year, month, day};
  }

  TimeSpan Time() {
    std::int64_t ticks = NumberAfter('T', 23) * TimeSpan::kTicksPerHour;
    ticks += NumberAfter(':', 59) * TimeSpan::kTicksPerMinute;
    ticks += NumberAfter(':', 59) * TimeSpan::kTicksPerSecond;
    if (!Skip('.')) return TimeSpan(ticks);
    Require(AtDigit());
    // ".25" adds 2 * 1,000,000 and 5 * 100,000 ticks. After the seventh digit place is 0, so
    // further digits are consumed but add nothing.
    for (std::int64_t place = TimeSpan::kTicksPerSecond / 10; AtDigit(); place /= 10) ticks += Number(1, 9) * place;
    return TimeSpan(ticks);
  }

  std::optional<TimeSpan> Offset() {
    const bool isWest = Skip('-');
    if (!isWest && !Skip('+')) return std::nullopt;
    const int hours = Number(2, 23);
    const TimeSpan offset = TimeSpan::FromMinutes(hours * 60 + NumberAfter(':', 59));
    return isWest ? -offset : offset;
  }

  // Takes exactly the given count of digits; a shorter number fails, and a longer one leaves a
  // digit that the next step refuses.
  int Number(int digits, int highest) {
    int number = 0;
    for (; digits > 0; --digits, rest_.remove_prefix(1)) {
      Require(AtDigit());
      number = number * 10 + (rest_.front() - '0');
    }
    Require(number <= highest);
    return number;
  }

  int NumberAfter(char separator, int highest) {
    Require(Skip(separator));
    return Number(2, highest);
  }

  bool AtDigit() const { return !rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9'; }

  bool Skip(char wanted) {
    const bool found = rest_.starts_with(wanted);
    if (found) rest_.remove_prefix(1);
    return found;
  }

  void Require(bool holds) const {
    if (!holds) throw Error(fmt::format("\"{}\" is not a date and time", text_));
  }

  // Kept whole for the error message while rest_ shrinks. Both are views, so the caller's text
  // must outlive the reader.
  std::string_view text_;
  std::string_view rest_;
};

}  // namespace

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
  if (ticks < 0 || ticks > kMaxTicks) throw Error("a date lies outside the years 1 to 9999");
  DateTime time;
  time.ticks_ = ticks;
  time.kind_ = kind;
  return time;
}

DateTime DateTime::FromUnixSeconds(double seconds) { return kUnixEpoch.AddSeconds(seconds); }

DateTime DateTime::Parse(std::string_view text) { return IsoReader(text).Read(); }

int DateTime::Year() const { return static_cast<int>(Calendar(*this).year()); }

int DateTime::Month() const { return static_cast<int>(unsigned{Calendar(*this).month()}); }

int DateTime::Day() const { return static_cast<int>(unsigned{Calendar(*this).day()}); }

DateTime DateTime::ToLocalTime() const {
  return kind_ == DateTimeKind::Local ? *this : Clamped(ticks_ + OffsetAtUtc(ticks_).Ticks(), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  return kind_ == DateTimeKind::Utc ? *this : Clamped(ticks_ - OffsetAtLocal(ticks_).Ticks(), DateTimeKind::Utc);
}

std::string DateTime::ToIso() const {
  std::string text = ToString();
  text[text.find(' ')] = 'T';
  if (const std::int64_t fraction = ticks_ % TimeSpan::kTicksPerSecond) {
    text += fmt::format(".{:07}", fraction);
    // 2,500,000 ticks are written as ".2500000" and cut to ".25". The fraction is not zero, so a
    // digit is left after the point.
    text.erase(text.find_last_not_of('0') + 1);
  }
  if (kind_ != DateTimeKind::Local) return kind_ == DateTimeKind::Utc ? text + 'Z' : text;
  const TimeSpan offset = OffsetAtLocal(ticks_);
  // The sign is taken from the whole span because the hours can lose it: at -00:30 Hours() is 0.
  const char sign = offset < TimeSpan() ? '-' : '+';
  return text + fmt::format("{}{:02}:{:02}", sign, std::abs(offset.Hours()), std::abs(offset.Minutes()));
}

std::string DateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

}  // namespace ember
