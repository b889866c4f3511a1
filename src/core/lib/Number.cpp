/*
 * Reads numbers with from_chars and writes them with to_chars, which ignore the locale. Grouped
 * labels go a longer way: Shortest gives the digits and exponent, ScaledDigits shifts and rounds
 * them as text, and Grouped adds the point, the commas and the sign.
 */
#include "core/lib/Number.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "core/lib/Amount.h"
#include "core/lib/Text.h"
#include "engine/base/Error.h"

namespace ember::qzLib::Lib {

namespace {

// A double near 1e-308 can need over 320 decimals in fixed form, besides its sign and "0.".
constexpr size_t kLongestFixedDouble = 350;
constexpr int kGroupSize = 3;

template <class Number>
Number Parse(std::string_view text, const char* kind) {
  std::string_view rest = Trim(text);
  // from_chars takes no plus sign, so one is skipped; "+-5" keeps its plus and is refused.
  if (rest.starts_with('+') && !rest.starts_with("+-")) rest.remove_prefix(1);
  Number value{};
  const auto [end, failure] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
  // from_chars stops quietly at the first character it cannot use, so "12x" is caught by comparing
  // the end. It also reads "inf" and "nan", which isfinite turns away.
  if (failure != std::errc() || end != rest.data() + rest.size() || !std::isfinite(value)) {
    throw Error(CombineString({"not ", kind, ": \"", text, "\""}));
  }
  return value;
}

template <class Real>
std::string Shortest(Real value, std::chars_format format) {
  char buffer[kLongestFixedDouble];
  // Negative zero is replaced, so that "-0" is never written.
  return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value == 0 ? Real{0} : value, format).ptr};
}

/// The digits of `magnitude` x 10^decimals, halves rounded up. They come from the shortest text, so that 1e23 ends in
/// zeros and not in the noise of its binary form.
std::string ScaledDigits(double magnitude, int decimals) {
  const std::vector<std::string> parts = Split(Shortest(magnitude, std::chars_format::scientific), 'e');
  // How many digits stay: for 1234.5 without decimals the exponent 3 gives 4. The digits "012345"
  // are then cut to "01234", and the 5 after them adds one, giving "1235".
  const int kept = ToInt(parts.at(1)) + 1 + decimals;
  if (kept < 0) return "0";
  // The leading zero leaves a digit to round up when none is kept: 0.5 becomes "0" plus 1.
  std::string digits = '0' + parts[0];
  std::erase(digits, '.');
  digits.resize(kept + 2, '0');
  return PlusBiginteger(digits.substr(0, kept + 1), digits.back() >= '5' ? "1" : "0");
}

std::string Grouped(double value, int decimals) {
  std::string text = ScaledDigits(std::abs(value), decimals);
  if (text == "0") return text;
  // 0.05 at two decimals arrives as "5" and is padded to "005", so a zero stands before the point.
  if (std::ssize(text) <= decimals) text.insert(0, decimals + 1 - text.size(), '0');
  const int point = static_cast<int>(text.size()) - decimals;
  text.insert(point, 1, '.');
  // The point is already in place and stops the trimming, so 1200 keeps its zeros.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  // Goes from right to left, so that a new comma does not shift the places still to come.
  for (int at = point - kGroupSize; at > 0; at -= kGroupSize) text.insert(at, 1, ',');
  return value < 0 ? '-' + text : text;
}

}  // namespace

int ToInt(std::string_view text) { return Parse<int>(text, "a 32-bit whole number"); }
std::int64_t ToInt64(std::string_view text) { return Parse<std::int64_t>(text, "a 64-bit whole number"); }
float ToFloat(std::string_view text) { return Parse<float>(text, "a number"); }
double ToDouble(std::string_view text) { return Parse<double>(text, "a number"); }

std::string NumberText(float value) { return Shortest(value, std::chars_format::fixed); }
std::string NumberText(double value) { return Shortest(value, std::chars_format::fixed); }

std::string TwoDecimals(float value) { return fmt::format("{:.2f}", value); }

int RoundToInt(double value) { return static_cast<int>(std::lrint(value)); }

std::string MakeCommaWithFigure(std::string_view figure) { return Grouped(ToDouble(figure), 0); }
std::string MakeCommaWithFigure(double figure) { return Grouped(figure, 0); }
std::string AddingCommaForFigure(std::string_view num) { return Grouped(ToDouble(num), 2); }

}  // namespace ember::qzLib::Lib
