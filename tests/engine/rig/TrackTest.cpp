/*
 * Parses track notations, applies them to a joint at a given time and checks the result, then
 * checks which texts are refused.
 */
#include "engine/rig/Track.h"

#include <gtest/gtest.h>

#include "engine/base/Error.h"

namespace ember {
namespace {

constexpr float kLength = 2;

TEST(Track, ReadsEveryNotation) {
  const struct {
    const char* text;
    float time, value;
  } cases[] = {{"12", 1, 12},
               {"1:10 2:20", 0, 10},
               {"1:10 2:20", 1.5, 15},
               {"0:0 1:8", 2, 8},
               {"in 0:0 1:8", 0.5, 2},
               {"in 0:0 1:8:out", 0.5, 6},
               {"0:0 1:8:step", 0.99, 0},
               {"0:0 1:8:step", 1, 8},
               {"x3 0:0 0.2:4 0.4:0", 1, 4},
               {"x2 0:0 0.2:4", 0.3, 2},
               {"sin 3", 0.5, 3},
               {"sin 3 2 0.5 10", 0.25, 7},
               {"hop -4 2", 1.5, -4}};
  for (const auto& [text, time, value] : cases) {
    // Starting at 100 shows that a track adds to the joint's value instead of replacing it.
    Joint joint{.rot = 100};
    // A repeat lasts as long as its last key: "x3 0:0 0.2:4 0.4:0" at 1 is 0.2 into the third
    // pass, giving 4. For "sin 3 2 0.5 10", two waves in two seconds, shifted by half a wave, are
    // at their lowest at 0.25: 10 - 3 = 7.
    Track("rot", text, kLength, {}).Apply(joint, time);
    EXPECT_NEAR(joint.rot, 100 + value, 1e-3) << text << " at " << time;
  }
}

TEST(Track, RefusesWhatItCannotRead) {
  for (const char* text : {"", "1:0 0:1", "0:0 1:x", "0:0 1:1:wobbly", "wobbly 0:0", "sin much"}) {
    EXPECT_THROW(Track("x", text, kLength, {}), Error) << text;
  }
  EXPECT_THROW(Track("tint", "#fff", kLength, {}), Error);
  EXPECT_THROW(Track("spin", "1", kLength, {}), Error);
}

}  // namespace
}  // namespace ember
