/*
 * Prepares small figures for display, mostly by scaling them to hundredths, dropping or rounding
 * the rest and scaling back.
 */
#include "core/lib/Hundredths.h"

#include <algorithm>
#include <cmath>

#include "core/lib/Number.h"
#include "engine/base/Error.h"

namespace ember::qzLib::Lib {

namespace {

template <class Number>
Number Combine(OPERATION oper, Number a, Number b) {
  switch (oper) {
    case OPERATION::PLUS:
      return a + b;
    case OPERATION::MINUS:
      return a - b;
    case OPERATION::TIMES:
      return a * b;
    case OPERATION::DEVIDE:
      // The operands are already whole hundredths, so a divisor such as 0.004 arrives as 0; for
      // the integer form that division would be undefined.
      if (b == 0) throw Error("cannot divide by a value below one hundredth");
      return a / b;
  }
  return 0;
}

}  // namespace

float ChangeToSliderVal(float maxVal, float curVal) { return std::min(curVal / maxVal, 1.0f); }

std::string FloatToPercent(float cur, float max) { return NumberText(std::trunc(cur / max * 100)); }

// Cuts toward zero on both sides: 1.239 gives "1.23" and -1.239 gives "-1.23".
std::string CutTheUnderZero(double dou, float fl) { return NumberText(std::trunc((dou == 0 ? fl : dou) * 100) / 100); }

std::string CutTheDigitUnderTwo(double dou, float fl) {
  const std::string text = MakeCommaWithFigure(dou == 0 ? fl : dou);
  // Tests the rounded text, so 0.4 gives an empty label as well.
  return text == "0" ? "" : text;
}

std::string DevideOneThousand(float a) { return NumberText(a / 100); }

double UI_CalculateValue(OPERATION oper, double a, double b) {
  return Combine(oper, std::nearbyint(a * 100), std::nearbyint(b * 100)) / 100;
}

float UI_CalculateValue(OPERATION oper, float c, float d) {
  // 1.239 counts as 123 here. The integers also make DEVIDE drop its fraction, which the double
  // form keeps.
  return static_cast<float>(Combine(oper, static_cast<long long>(c * 100), static_cast<long long>(d * 100))) / 100;
}

}  // namespace ember::qzLib::Lib
