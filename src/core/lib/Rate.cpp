/*
 * Works out shares of amounts held as decimal text, with one multiply-then-divide step beneath the
 * percent, rate and ratio forms.
 */
#include "core/lib/Rate.h"

#include <cmath>

#include "core/lib/Amount.h"
#include "core/lib/Number.h"

namespace ember::qzLib::Lib {

namespace {

// Multiplying first keeps the digits: 2 of 3 in hundredths is 200 / 3 = 66, whereas 2 / 3 would
// already be 0.
std::string Share(std::string_view amount, std::string_view parts, std::string_view whole) {
  return DevideBiginteger(TimesBiginteger(amount, parts), whole);
}

std::string OneIfZero(std::string amount) { return amount == "0" ? "1" : amount; }

}  // namespace

std::string CalPercentageToValue_Rate(std::string_view vaval, std::string_view percent) {
  return Share(vaval, percent, "10000");
}

std::string CalPercentageToValue(std::string_view vaval, std::string_view percent) {
  return Share(vaval, percent, "100");
}

std::string CalPercentOfValue(std::string_view vaval, int percent) {
  return OneIfZero(CalPercentageToValue_Rate(vaval, std::to_string(percent)));
}

std::string CalPercentOfValue(std::string_view vaval, double percent) {
  // The fraction becomes a whole percent before the share is taken: 0.155 counts as 15.
  return OneIfZero(CalPercentageToValue(vaval, NumberText(std::trunc(percent * 100))));
}

float ReturnNor(std::string_view cur, std::string_view max) { return ToFloat(Share(cur, "100", max)) / 100; }

}  // namespace ember::qzLib::Lib
