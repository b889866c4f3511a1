/*
 * Compares the arithmetic on decimal texts with plain BigInteger results, then pins the rounding
 * of rates, the price steps and the short form shown to players. The first test pairs each
 * generated amount with each other one and itself, so both operands cross the width limits
 * independently. The remaining tests use fixed examples.
 */
#include <gmock/gmock.h>

#include <random>

#include "core/lib/BigInteger.h"
#include "core/lib/Lib.h"
#include "core/lib/PriceCurve.h"
#include "engine/base/Error.h"

namespace ember {

namespace {

using namespace Lib;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The extremes and a random value of every length around the 64-bit and 128-bit paths, with both signs.
std::vector<std::string> AmountsOfEveryWidth() {
  // The fixed seed yields the same amounts on each run, so a failure can be repeated.
  std::mt19937 random(1);
  std::vector<std::string> amounts{"0"};
  // The largest signed 64-bit number has 19 digits and the largest signed 128-bit number 39, hence
  // the lengths around them. Fifteen lengths with three forms and two signs, plus zero, make 91
  // amounts and 8281 pairs.
  for (const size_t length : {1, 2, 9, 10, 17, 18, 19, 20, 21, 36, 37, 38, 39, 40, 80}) {
    // Starting with 7 rules out a leading zero, which would shorten the number.
    std::string mixed = "7";
    while (mixed.size() < length) mixed += static_cast<char>('0' + random() % 10);
    for (const std::string& digits : {std::string(length, '9'), '1' + std::string(length - 1, '0'), mixed}) {
      amounts.insert(amounts.end(), {digits, '-' + digits});
    }
  }
  return amounts;
}

TEST(Amount, AgreesWithArbitraryPrecisionAtEveryWidth) {
  const auto amounts = AmountsOfEveryWidth();
  for (const std::string& a : amounts) {
    for (const std::string& b : amounts) {
      SCOPED_TRACE(a + " and " + b);
      const BigInteger x(a), y(b);
      ASSERT_EQ(PlusBiginteger(a, b), BigInteger(x + y).get_str());
      // Subtraction stops at zero: 5 minus 7 is "0", while -5 minus -7 is "2".
      ASSERT_EQ(MinusBiginteger(a, b), x >= y ? BigInteger(x - y).get_str() : "0");
      ASSERT_EQ(TimesBiginteger(a, b), BigInteger(x * y).get_str());
      ASSERT_EQ(CompareTwoFigures(a, b), x >= y);
      if (y == 0) continue;
      // Division truncates towards zero and the remainder takes the sign of the dividend: -7 by 2
      // gives -3 and -1.
      ASSERT_EQ(DevideBiginteger(a, b), BigInteger(x / y).get_str());
      ASSERT_EQ(RemainderBiginteger(a, b), BigInteger(x % y).get_str());
    }
  }
}

TEST(Amount, ReadsLooseTextsAndNamesBadOnes) {
  EXPECT_EQ(PlusBiginteger("0007", " 5 "), "12");
  // A lone minus sign reads as zero.
  EXPECT_EQ(PlusBiginteger("-", "-0"), "0");
  // A leading zero does not mean octal, which would give 8.
  EXPECT_EQ(StringToBiginter("010"), 10);
  for (const std::string bad : {"", " ", "+1", "1.5", "1,000", "--1", "1 2", "12a"}) {
    EXPECT_THAT([&] { PlusBiginteger("1", bad); }, ThrowsMessage<Error>(HasSubstr('"' + bad + '"')));
  }
  EXPECT_THAT([] { DevideBiginteger("7", "00"); }, ThrowsMessage<Error>(HasSubstr("\"00\"")));
}

TEST(Rate, TruncatesAndRaisesZeroOnlyWherePromised) {
  // Rates are in ten-thousandths: 12345 * 2500 / 10000 is 3086.25, cut to 3086.
  EXPECT_EQ(CalPercentageToValue_Rate("12345", "2500"), "3086");
  EXPECT_EQ(CalPercentageToValue_Rate("1", "100"), "0");
  // The same rate that gave "0" above gives "1" here, because this function raises a zero result,
  // even for an amount of zero.
  EXPECT_EQ(CalPercentOfValue("1", 100), "1");
  EXPECT_EQ(CalPercentOfValue("50000", 20000), "100000");
  // A fractional type selects another scale: 0.3f is a plain factor, not a rate in
  // ten-thousandths.
  EXPECT_EQ(CalPercentOfValue("1000", 0.3f), "300");
  EXPECT_EQ(CalPercentOfValue("0", 1.0), "1");
  EXPECT_EQ(CalPercentOfValue(BigInteger(1000), 2500.9), 250);
  EXPECT_EQ(ReturnNor("2", "3"), 0.66f);
  EXPECT_THROW(ReturnNor("2", "0"), Error);
}

TEST(PriceCurve, TheTenthLevelOutranksTheEleventh) {
  EXPECT_EQ(GetNextVal(3, "1000"), "1100");
  EXPECT_EQ(GetNextValOrPrice(22, "1000"), "1200");
  // 110 is a multiple of both 10 and 11, so it shows which of the two rules wins.
  EXPECT_EQ(GetNextValOrPriceGacha(110, "1000"), "1400");
}

TEST(StringMoneyChanger, ShowsTwoTruncatedDecimalsAndAUnit) {
  const auto power = [](int exponent) { return '1' + std::string(exponent, '0'); };
  // Decimals are cut, not rounded: 999999 stays at 999.99a. ZZ is the last unit, so beyond it the
  // number itself grows, and 10^157 shows as 10000.00ZZ.
  const std::pair<std::string, const char*> cases[] = {
      {"000", "0"},           {"999", "999"},         {"-2500", "-2500"},     {"0001500", "1.50a"},
      {"999999", "999.99a"},  {"1000000", "1.00b"},   {power(36), "1.00L"},   {power(79), "10.00BB"},
      {power(82), "10.00BB"}, {power(150), "1.00YY"}, {power(153), "1.00ZZ"}, {power(157), "10000.00ZZ"}};
  for (const auto& [amount, shown] : cases) EXPECT_EQ(ToStringMoney(amount), shown);
}

}  // namespace

}  // namespace ember
