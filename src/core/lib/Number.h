#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Numbers read from and written as text, the same in every locale.
namespace ember::qzLib::Lib {

/// Strict: but for white space at its ends, the whole text is one finite number in range, or it is an Error.
int ToInt(std::string_view text);
std::int64_t ToInt64(std::string_view text);
float ToFloat(std::string_view text);
double ToDouble(std::string_view text);

/// The shortest text that reads back as the same value, without an exponent: "3", "0.25".
std::string NumberText(float value);
std::string NumberText(double value);
inline std::string NumberText(int value) { return std::to_string(value); }
/// Always with two decimals: "3.00".
std::string TwoDecimals(float value);

/// Rounds to a whole number, halves to the even neighbour.
int RoundToInt(double value);

/// Grouped by three and rounded to a whole number: "1234.5" gives "1,235".
std::string MakeCommaWithFigure(std::string_view figure);
std::string MakeCommaWithFigure(double figure);
/// Grouped by three with at most two decimals: "1234.50" gives "1,234.5".
std::string AddingCommaForFigure(std::string_view num);

}  // namespace ember::qzLib::Lib
