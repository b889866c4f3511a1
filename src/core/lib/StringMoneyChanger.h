#pragma once

#include <string>
#include <string_view>

/// The short display of big amounts: 1234 shows as "1.23a".
namespace ember::StringMoneyChanger {

/// Below 1000 the plain number; from there two truncated decimals and a unit for each power of 1000.
std::string ToStringMoney(std::string_view bi);

/// The text without its last `num` characters.
std::string SubStringString(std::string_view s, int num);
/// Sets the point before the last two digits and appends the unit.
std::string GetOutput(std::string_view str, std::string_view icon);
std::string ReverseString(std::string_view s);

}  // namespace ember::StringMoneyChanger
