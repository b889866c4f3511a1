/*
 * Raises an amount held as decimal text by one level's step: a curve and the level pick a percent,
 * and that share is added to the current amount. The share truncates, so a small amount can stand
 * still: 15 percent of "6" adds "0".
 */
#include "core/lib/PriceCurve.h"

#include "core/lib/Amount.h"
#include "core/lib/Rate.h"

namespace ember::qzLib::Lib {

namespace {

struct Curve {
  std::string_view eleventhPercent;
  std::string_view usualPercent;
};

constexpr std::string_view kTenthPercent = "40";
constexpr Curve kValueCurve{"20", "10"};
constexpr Curve kPriceCurve{"20", "15"};
constexpr Curve kDrawCurve{"25", "20"};

std::string_view RisePercent(const Curve& curve, int level) {
  // Tested before the eleventh, so level 110, a multiple of both, rises by 40 percent.
  if (level % 10 == 0) return kTenthPercent;
  return level % 11 == 0 ? curve.eleventhPercent : curve.usualPercent;
}

std::string Next(const Curve& curve, int level, std::string_view price) {
  return PlusBiginteger(price, CalPercentageToValue(price, RisePercent(curve, level)));
}

}  // namespace

std::string GetNextVal(int lv, std::string_view curPrice) { return Next(kValueCurve, lv, curPrice); }
std::string GetNextValOrPrice(int n_Lv, std::string_view curPrice) { return Next(kPriceCurve, n_Lv, curPrice); }
std::string GetNextValOrPriceGacha(int n_Lv, std::string_view curPrice) { return Next(kDrawCurve, n_Lv, curPrice); }

}  // namespace ember::qzLib::Lib
