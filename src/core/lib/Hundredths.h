#pragma once

#include <string>

namespace ember::qzLib {

enum class OPERATION { PLUS, MINUS, TIMES, DEVIDE };

/// Small sums for sliders and labels, which show values to the hundredth.
namespace Lib {

/// Strictly greater, unlike the comparison of amounts.
inline bool CompareTwoFigures(float mine, float target) { return mine > target; }
inline bool CompareTwoFigures(double a, double b) { return a > b; }

inline double FillAmountToDouble(double curAmount, double totalTime) { return curAmount * totalTime; }
/// `curVal / maxVal`, at most 1.
float ChangeToSliderVal(float maxVal, float curVal);
std::string FloatToPercent(float cur, float max);

/// These two write `dou`, or `fl` when `dou` is 0: cut to hundredths, and grouped without decimals (empty for 0).
std::string CutTheUnderZero(double dou, float fl = 0);
std::string CutTheDigitUnderTwo(double dou, float fl = 0);
/// Divides by a hundred, whatever the name says.
std::string DevideOneThousand(float a);

/// Combines the operands as whole hundredths, and divides the result by 100. Doubles are rounded, floats truncated.
double UI_CalculateValue(OPERATION oper, double a, double b);
float UI_CalculateValue(OPERATION oper, float c, float d);

}  // namespace Lib
}  // namespace ember::qzLib
