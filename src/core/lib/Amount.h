#pragma once

#include <string>
#include <string_view>

/// Exact arithmetic on amounts: whole numbers of any length, held as decimal text. Every result is canonical text.
/// A text that is not such a number, and a zero divisor, is an Error that names it.
namespace ember::qzLib::Lib {

std::string PlusBiginteger(std::string_view a, std::string_view b);
/// Never negative: "0" when `a` is below `b`.
std::string MinusBiginteger(std::string_view a, std::string_view b);
std::string TimesBiginteger(std::string_view a, std::string_view b);
/// Truncates toward zero.
std::string DevideBiginteger(std::string_view a, std::string_view b);
/// Takes the sign of `a`.
std::string RemainderBiginteger(std::string_view a, std::string_view b);
inline std::string ReminderBiginteger(std::string_view a, std::string_view b) { return RemainderBiginteger(a, b); }

/// Whether `mine` is at least `target`.
bool CompareTwoFigures(std::string_view mine, std::string_view target);

/// " 007" gives "7".
std::string CanonicalAmount(std::string_view amount);

}  // namespace ember::qzLib::Lib
