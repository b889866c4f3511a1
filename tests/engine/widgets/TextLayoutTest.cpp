/*
 * Lays out short texts and checks line breaks, shrinking, colour marks and reported errors. Lines
 * turns a layout back into text, so that breaks can be compared as plain strings.
 */
#include "engine/widgets/TextLayout.h"

#include "engine/widgets/Sprite.h"
#include "support/EngineTest.h"

namespace ember {
namespace {

using TextLayoutTest = EngineTest;

/// The glyphs as text, with '|' between lines.
std::string Lines(const TextLayout& layout) {
  std::u32string text;
  for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
    // The layout has no line list to read here; a change in the pen's height marks a new line.
    if (i > 0 && layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y) text += '|';
    text += layout.glyphs[i].code;
  }
  return EncodeUtf8(text);
}

// In the stand-in typeface at size 20, a Latin letter is 10 wide and a CJK one 20.
TEST_F(TextLayoutTest, BreaksLinesAsEachScriptWants) {
  // A line holds six Latin letters or three CJK ones. Spaces leave no glyph, Korean breaks at
  // spaces, and the full stop may not begin a line, so it pulls the character before it down.
  // "[note]" is no colour mark and is kept as text.
  const std::pair<const char*, const char*> cases[] = {
      {"one two six", "one|two|six"}, {"a b c d\ne", "abc|d|e"},      {"剣を鍛える", "剣を鍛|える"},
      {"剣を打。つ", "剣を|打。つ"},  {"검을 만든다", "검을|만든다"}, {"[FF0000]ab[-] [note]", "ab|[note]"},
      {"a\xff", "a\uFFFD"},
  };
  Typeface typeface;
  for (const auto& [text, lines] : cases) {
    EXPECT_EQ(Lines(LayOutText(text, {.box = {60, 0}, .fontSize = 20, .wraps = true}, typeface)), lines);
  }
}

TEST_F(TextLayoutTest, ShrinksToFitAndSaysWhenItCannot) {
  Typeface typeface;
  const TextStyle style{.box = {80, 30}, .fontSize = 20, .align = Align::End};
  const TextLayout shrunk = LayOutText("0123456789", style, typeface);
  EXPECT_TRUE(shrunk.fits);
  // Ten letters are 100 wide at size 20, so 80 allows at most size 16.
  EXPECT_NEAR(shrunk.fontSize, 15.5, 0.5);
  // The box is centred on the origin, so its right edge is at 80 / 2.
  EXPECT_FLOAT_EQ(shrunk.bounds.Right(), 40);
  // Twenty letters would need size 8, which is smaller than the layout will go.
  EXPECT_FALSE(LayOutText("01234567890123456789", style, typeface).fits);
}

TEST_F(TextLayoutTest, MarkupNestsAndTakesNoRoom) {
  Typeface typeface;
  const TextLayout layout = LayOutText("[ff0000]a[00ff00]b[-]c[-]d[-]", {.fontSize = 20}, typeface);
  ASSERT_EQ(layout.glyphs.size(), 4);
  EXPECT_EQ(layout.glyphs[1].markColor, Color::Hex(0x00ff00));
  // Closing the inner mark brings back the outer colour; closing that one leaves "d" unmarked.
  EXPECT_EQ(layout.glyphs[2].markColor, Color::Hex(0xff0000));
  EXPECT_FALSE(layout.glyphs[3].isMarked);
  EXPECT_EQ(layout.bounds.w, 40);
}

TEST_F(TextLayoutTest, AMissingGlyphOrSpriteIsAnErrorLine) {
  struct : Typeface {
    // Lacks a single character, so exactly one error line is expected from the text.
    bool HasGlyph(char32_t code) override { return code != U'剣'; }
  } latin;
  LayOutText("a剣\n", {}, latin);
  Spawn<Sprite>("no such sprite");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("剣"), testing::HasSubstr("no such sprite")));
}

}  // namespace
}  // namespace ember
