#pragma once

#include <string>
#include <string_view>

/// Shares of amounts. A rate counts in 1/10,000; every step truncates toward zero.
namespace ember::qzLib::Lib {

/// The rate that stands for 100 %.
inline constexpr int kFullRate = 10'000;

/// The share of an amount at a rate; it may be "0".
std::string CalPercentageToValue_Rate(std::string_view vaval, std::string_view percent);
/// The share of an amount at a percent (100 is the whole); it may be "0".
std::string CalPercentageToValue(std::string_view vaval, std::string_view percent);
/// The share at a rate, where a result of 0 becomes "1".
std::string CalPercentOfValue(std::string_view vaval, int percent);
/// The share at a fraction (1.0 is the whole) cut to hundredths, where a result of 0 becomes "1".
std::string CalPercentOfValue(std::string_view vaval, double percent);
/// `cur / max` cut to hundredths: 2 of 3 is 0.66. A zero `max` is an Error.
float ReturnNor(std::string_view cur, std::string_view max);

inline int GetIntValueOnPercent(int target, int percent) {
  return static_cast<int>(static_cast<long long>(target) * percent / kFullRate);
}
inline int GetIntValueOnPercent(int target, double percent) { return static_cast<int>(target * percent / kFullRate); }

}  // namespace ember::qzLib::Lib
