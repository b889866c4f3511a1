/*
 * Pins down the text and number helpers that the game shows to players or stores: splitting,
 * framing, parsing, grouping, times, enum names, arithmetic in hundredths and byte packets. Each
 * test calls free functions with literal inputs and shares no state with the others.
 */
#include <gmock/gmock.h>

#include "core/lib/Hundredths.h"
#include "core/lib/Lib.h"
#include "core/lib/Packet.h"
#include "engine/base/Error.h"

namespace ember {

namespace {

using namespace Lib;
using testing::ElementsAre;

TEST(Text, SplitsKeepEmptyPieces) {
  // The one-argument form cuts at '-', 'T', ':' and 'Z'. The closing 'Z' leaves the last, empty
  // piece, so a caller that counts pieces sees seven.
  EXPECT_THAT(SplitString("2019-09-01T00:30:00Z"), ElementsAre("2019", "09", "01", "00", "30", "00", ""));
  EXPECT_THAT(SplitString(""), ElementsAre(""));
  EXPECT_THAT(Split(",a b,", ','), ElementsAre("", "a b", ""));
}

TEST(Text, FramesAValueWithOrWithoutAComma) {
  // The comma marks where the value goes; a text without one gets the value at its end.
  EXPECT_EQ(Frame("Stage , cleared", 7), "Stage 7 cleared");
  EXPECT_EQ(Frame("Gold ", "1,000"), "Gold 1,000");
}

TEST(Text, JoinsWithoutDoublingTheBlankOfTheSeparator) {
  // A separator that begins with a blank swallows all blanks at the end of the name, here two.
  EXPECT_EQ(Joined("Lasts  ", " :", "12"), "Lasts :12");
  EXPECT_EQ(Joined("Attack ", " : ", " 30 "), "Attack : 30 ") << "only the ends that meet the separator";
  EXPECT_EQ(Joined("Swing speed ", "+", "4"), "Swing speed +4") << "a separator without a blank keeps the name's";
  EXPECT_EQ(Joined(" ", " ", "7"), " 7");
}

TEST(Number, ReadsOnlyWholeTexts) {
  EXPECT_EQ(ToInt(" -12 "), -12);
  EXPECT_EQ(ToFloat("0.3"), 0.3f);
  // 2147483648 is one more than the largest 32-bit int, so it must be refused, not wrapped.
  for (const char* bad : {"", "1.5", "12x", "+-1", "2147483648"}) EXPECT_THROW(ToInt(bad), Error) << bad;
  for (const char* bad : {"nan", "inf", "1,5", "1e999"}) EXPECT_THROW(ToDouble(bad), Error) << bad;
}

TEST(Number, WritesShortestAndGroupedTexts) {
  EXPECT_EQ(NumberText(0.3f), "0.3");
  EXPECT_EQ(NumberText(12.0f), "12");
  EXPECT_EQ(NumberText(-0.0), "0");
  // The columns are the input, the whole-number form and the form with at most two decimals.
  // Halves round away from zero, so -1234567.125 ends in .13, and 999.996 rounds up into a new
  // group and drops its zero decimals. 1e23 has no exact double, so the expected zeros hold only
  // if the digits come from the text.
  const char* const cases[][3] = {{"0", "0", "0"},
                                  {"0.004", "0", "0"},
                                  {"0.05", "0", "0.05"},
                                  {"0.5", "1", "0.5"},
                                  {"100", "100", "100"},
                                  {"999.996", "1,000", "1,000"},
                                  {"-1234567.125", "-1,234,567", "-1,234,567.13"},
                                  {"1e23", "100,000,000,000,000,000,000,000", "100,000,000,000,000,000,000,000"}};
  for (const auto& [figure, whole, withDecimals] : cases) {
    EXPECT_EQ(MakeCommaWithFigure(figure), whole);
    EXPECT_EQ(AddingCommaForFigure(figure), withDecimals);
  }
}

TEST(TimeText, ShowsOnlyTheFieldsThatAreNeeded) {
  // Fractions of a second are cut, not rounded: 59.9 stays 59. Hours don't turn into days, so
  // 360,061 seconds are 100 hours, 1 minute and 1 second.
  const std::pair<float, const char*> cases[] = {{0.4f, "00"},       {59.9f, "59"},      {60, "01:00"},
                                                 {3599.5f, "59:59"}, {3600, "01:00:00"}, {360'061, "100:01:01"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(FloatToTime(seconds), text);
  EXPECT_EQ(FloatToTime_WithString(67), "1분07초");
  EXPECT_EQ(FloatToTime_WithString(120), "2분");

  const DateTime start(2024, 5, 1);
  EXPECT_EQ(TimeDiff(start.AddSeconds(86'399.9), start), "23:59:59");
  // From one day on only whole days are shown, so 26 hours become "1".
  EXPECT_EQ(TimeDiff(start.AddHours(26), start), "1");
  EXPECT_EQ(TimeDiff(start.AddSeconds(-5), start), "-00:00:05");
}

// Relies on the enum counting up from 0 without gaps: the total must then be the last value plus
// 1, and a name left out or added would shift the last one.
template <class Enum>
void ExpectLastName(Enum last, const char* name) {
  EXPECT_EQ(ToString(last), name);
  EXPECT_EQ(EnumTotalNumber<Enum>(), static_cast<int>(last) + 1);
}

TEST(Enums, NamesKeepStepWithValues) {
  ExpectLastName(STAGETYPE::DRAGON, "DRAGON");
  ExpectLastName(REWARDTYPE::soul, "soul");
  ExpectLastName(STAT::AUTOMAKE, "AUTOMAKE");
  ExpectLastName(ATKTYPE::MAGIC, "MAGIC");
  EXPECT_EQ(ParseEnum<STAGETYPE>("HERO_2"), STAGETYPE::hero_2);
  // ParseEnum ignores case, EnumToInt doesn't.
  EXPECT_THROW(EnumToInt<STAGETYPE>("HERO_2"), Error);
}

TEST(Hundredths, DoublesRoundAndFloatsTruncate) {
  EXPECT_EQ(UI_CalculateValue(qzLib::OPERATION::PLUS, 0.125, 0.019), 0.14);
  // Each float is cut before the addition: 0.12 + 0.01 = 0.13, where cutting the sum 0.144 would
  // give 0.14.
  EXPECT_EQ(UI_CalculateValue(qzLib::OPERATION::PLUS, 0.125f, 0.019f), 0.13f);
  // 0.001 is cut to 0 first, which makes this a division by zero.
  EXPECT_THROW(UI_CalculateValue(qzLib::OPERATION::DEVIDE, 1.0f, 0.001f), Error);
}

TEST(Packet, RoundTripsAndStaysInsideTheBuffer) {
  std::vector<std::uint8_t> buffer(10);
  int position = 0;
  setInt32Len(buffer, 2, position);
  setString(buffer, "hi", position);
  // Fills the last four of the ten bytes, and serves below as a negative text length that
  // getString must refuse.
  setInt32Len(buffer, -2, position);
  EXPECT_THAT(buffer, ElementsAre(2, 0, 0, 0, 'h', 'i', 0xFE, 0xFF, 0xFF, 0xFF));
  EXPECT_THROW(setString(buffer, "!", position), Error);
  position = 0;
  EXPECT_EQ(getString(buffer, position), "hi");
  EXPECT_THROW(getString(buffer, position), Error);
}

}  // namespace

}  // namespace ember
