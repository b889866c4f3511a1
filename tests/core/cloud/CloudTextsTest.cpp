/*
 * Pins how the texts published in the cloud are read: a malformed one yields no present, an empty
 * caption or no version lock.
 */
#include "core/cloud/CloudTexts.h"

#include <gtest/gtest.h>

namespace ember {

namespace {

TEST(CloudTexts, OnlyAWholePresentIsAPresent) {
  // The leading zero is dropped from the amount.
  EXPECT_EQ(ParseDailyPresent("true,7,jem,099999999999"), (DailyPresent{7, "jem", "99999999999"}));
  // The first field need not be "true", and fields after the fourth are ignored.
  EXPECT_EQ(ParseDailyPresent("yes,8,free_rune,3,more"), (DailyPresent{8, "free_rune", "3"}));
  // The last case shows that the limit depends on the kind: jem accepts the same amount above.
  for (const char* text : {"", "false,7,jem,300", "true,7,jem", "true,x,jem,300", "true,7,jem,0", "true,7,jem,-5",
                           "true,7,jem,1.5", "true,7,free_char,99999999999"}) {
    EXPECT_EQ(ParseDailyPresent(text), std::nullopt) << text;
  }
}

TEST(CloudTexts, CaptionFollowsTheLanguage) {
  EXPECT_EQ(PresentCaptionFor("k,j,e", "Korean"), "k");
  EXPECT_EQ(PresentCaptionFor("k,j,e", "Japanese"), "j");
  EXPECT_EQ(PresentCaptionFor("k,j,e", "French"), "e");
  EXPECT_EQ(PresentCaptionFor("k", "English"), "");
}

TEST(CloudTexts, AMalformedVersionLocksNobodyOut) {
  EXPECT_TRUE(IsOtherVersion("1.1.0-rc1", "1.0.0"));
  for (const char* text : {"1.0.0", "", " ", "True", "{\"a\":1}", "[2]"})
    EXPECT_FALSE(IsOtherVersion(text, "1.0.0")) << text;
}

}  // namespace

}  // namespace ember
