/*
 * Shortens a big amount held as decimal text by cutting digits off its end, then setting a point
 * and a unit. No arithmetic is done, so the decimals are truncated and the length is unbounded.
 */
#include "core/lib/StringMoneyChanger.h"

#include <algorithm>

#include "core/lib/Digits.h"
#include "core/lib/Text.h"

namespace ember::StringMoneyChanger {

namespace {

constexpr int kDigitsPerUnit = 3;
constexpr int kDecimals = 2;

// "BB" stands for two ranges and "XX" for three.
constexpr std::string_view kUnits[] = {"a",  "b",  "c",  "d",  "e",  "f",  "g",  "h",  "i",  "j",  "k",  "L",  "m",
                                       "n",  "p",  "q",  "r",  "s",  "t",  "u",  "w",  "x",  "y",  "z",  "AA", "BB",
                                       "BB", "CC", "DD", "EE", "FF", "GG", "HH", "II", "JJ", "KK", "LL", "MM", "NN",
                                       "PP", "QQ", "RR", "SS", "TT", "UU", "WW", "XX", "XX", "XX", "YY", "ZZ"};

}  // namespace

std::string ToStringMoney(std::string_view bi) {
  const auto amount = qzLib::Digits::Read(bi);
  const int length = static_cast<int>(amount.magnitude.size());
  // Negative amounts stay plain too. Past this line there are at least four digits, so the unit is
  // at least 1 and the index below is valid.
  if (amount.negative || length <= kDigitsPerUnit) return amount.Text();
  // "1234567" has 7 digits: unit 2, 2 * 3 - 2 = 4 digits dropped, "123" left, shown as "1.23b".
  // Beyond the last unit the part before the point just grows.
  const int unit = std::min<int>((length - 1) / kDigitsPerUnit, std::size(kUnits));
  return GetOutput(SubStringString(amount.magnitude, unit * kDigitsPerUnit - kDecimals), kUnits[unit - 1]);
}

std::string SubStringString(std::string_view s, int num) { return ReverseString(ReverseString(s).substr(num)); }

// The text needs at least two characters.
std::string GetOutput(std::string_view str, std::string_view icon) {
  const size_t point = str.size() - kDecimals;
  return qzLib::Lib::CombineString({str.substr(0, point), ".", str.substr(point), icon});
}

std::string ReverseString(std::string_view s) { return {s.rbegin(), s.rend()}; }

}  // namespace ember::StringMoneyChanger
