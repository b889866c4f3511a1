/*
 * Turns UTF-8 text into positioned glyphs. ReadLetters decodes the text once, takes out the colour
 * marks and looks up the advances. LayOutText then breaks and measures the lines, at ever smaller
 * sizes until they fit or the smallest size is reached, and last places the glyphs about the
 * origin. Advances and line widths are shares of the font size, so a smaller size needs no new
 * letters, only a new limit.
 */
#include "engine/widgets/TextLayout.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <limits>

#include "engine/base/Log.h"

namespace ember {
namespace {

/// The baseline lies this share of the font size below the middle of its line.
constexpr float kBaseline = 0.37f;
constexpr float kShrinkStep = 0.95f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr char32_t kReplacement = 0xfffd;

/// A glyph with its width, as a share of the font size.
struct Letter {
  Glyph glyph;
  float advance;
};

struct Line {
  std::size_t first, end;
  float width;
};

/// Korean breaks at its spaces, as English does.
bool IsSetWithoutSpaces(char32_t code) {
  return (code >= 0x2e80 && code < 0xa000) || (code >= 0xff00 && code < 0xfff0);
}

bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U"、。，．！？：）」』ーっゃゅょァィゥェォッャュョ…!?.,%)";
  constexpr std::u32string_view kNeverLast = U"（「『(";
  // This test comes first, so a line may break after a space even before closing punctuation.
  if (before == ' ') return true;
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  return IsSetWithoutSpaces(before) || IsSetWithoutSpaces(after);
}

/// Takes a colour mark off the front of `rest`, if it starts with one.
bool TakeMark(std::u32string_view& rest, std::vector<Color>& colors) {
  if (rest.starts_with(U"[-]")) {
    // Colours nest, so this returns to the one before. A mark with nothing to end is still taken
    // out of the text.
    if (!colors.empty()) colors.pop_back();
    rest.remove_prefix(3);
    return true;
  }
  if (rest.size() < 8 || rest[0] != '[' || rest[7] != ']') return false;
  const std::string digits = EncodeUtf8(rest.substr(1, 6));
  std::uint32_t rgb = 0;
  if (std::from_chars(digits.data(), digits.data() + digits.size(), rgb, 16).ptr != digits.data() + 6) return false;
  colors.push_back(Color::Hex(rgb));
  rest.remove_prefix(8);
  return true;
}

std::vector<Letter> ReadLetters(std::string_view text, Typeface& typeface) {
  const std::u32string codes = DecodeUtf8(text);
  std::vector<Letter> letters;
  std::vector<Color> colors;
  for (std::u32string_view rest = codes; !rest.empty();) {
    if (TakeMark(rest, colors)) continue;
    const char32_t code = rest.front();
    rest.remove_prefix(1);
    const bool isBreak = code == '\n';
    if (!isBreak && !typeface.HasGlyph(code)) LogError("the font has no glyph for \"" + EncodeUtf8({&code, 1}) + "\"");
    const Glyph glyph{code, {0, 0}, !colors.empty(), colors.empty() ? kWhite : colors.back()};
    letters.push_back({glyph, isBreak ? 0 : typeface.Advance(code)});
  }
  return letters;
}

/// A word wider than the limit keeps its line, and so makes the text shrink.
std::vector<Line> BreakLines(const std::vector<Letter>& letters, float limit) {
  std::vector<Line> lines;
  Line line{0, 0, 0};
  Line beforeBreak = line;
  for (std::size_t i = 0; i < letters.size(); line.end = ++i) {
    const char32_t code = letters[i].glyph.code;
    if (code == '\n') {
      lines.push_back(line);
      line = beforeBreak = {i + 1, i + 1, 0};
      continue;
    }
    // Keeps the line as it stood before this letter, for use once the line has grown too wide.
    if (i > line.first && MayBreakBetween(letters[i - 1].glyph.code, code)) beforeBreak = line;
    line.width += letters[i].advance;
    // A space may hang over the edge. Without a possible break since the start of the line there
    // is nowhere to cut, and the line runs on.
    if (code == ' ' || line.width <= limit || beforeBreak.end <= line.first) continue;
    // Take "ab cd" with 0.5 for each character and a limit of 2: at "d" the width is 2.5 and the
    // part before the break is 1.5, so "cd" starts a new line with 1. The space comes off the
    // width of "ab" only afterwards, or it would be counted into the new line.
    line = {beforeBreak.end, i, line.width - beforeBreak.width};
    if (const Letter& last = letters[beforeBreak.end - 1]; last.glyph.code == ' ') beforeBreak.width -= last.advance;
    lines.push_back(beforeBreak);
  }
  // Even an empty text gets one line, which the search for the widest line relies on.
  lines.push_back(line);
  return lines;
}

/// Where a length starts in a room that is centred on 0.
float StartOf(float length, float room, Align align) {
  if (align == Align::Centre) return -length / 2;
  return align == Align::Start ? -room / 2 : room / 2 - length;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Typeface& typeface) {
  const std::vector<Letter> letters = ReadLetters(text, typeface);
  const Vec2 room(style.box.x > 0 ? style.box.x : kUnlimited, style.box.y > 0 ? style.box.y : kUnlimited);
  TextLayout layout{.fontSize = style.fontSize};
  float& size = layout.fontSize;
  std::vector<Line> lines;
  Vec2 extent;
  while (true) {
    // The limit grows as the size shrinks, so the lines are broken anew on each pass.
    lines = BreakLines(letters, style.wraps ? room.x / size : kUnlimited);
    const float height = static_cast<float>(lines.size()) * style.lineHeight;
    extent = Vec2(std::ranges::max(lines, {}, &Line::width).width, height) * size;
    // The space above the first line and below the last may lie outside the box.
    layout.fits = extent.x <= room.x + 0.01f && extent.y - (style.lineHeight - 1) * size <= room.y;
    if (layout.fits || size <= style.smallestSize) break;
    // From 24 the size goes to 22.8, 21.66 and so on; the maximum makes it land exactly on the
    // smallest size, where the loop ends.
    size = std::max(style.smallestSize, size * kShrinkStep);
  }

  // Without a box the room is 0, so Start begins at the origin and End ends there.
  const float top = StartOf(extent.y, style.box.y, style.verticalAlign);
  layout.bounds = {StartOf(extent.x, style.box.x, style.align), top, extent.x, extent.y};
  float baseline = top + (style.lineHeight / 2 + kBaseline) * size;
  for (const Line& line : lines) {
    float x = StartOf(line.width * size, style.box.x, style.align);
    for (std::size_t i = line.first; i < line.end; x += letters[i++].advance * size) {
      if (letters[i].glyph.code != ' ') layout.glyphs.emplace_back(letters[i].glyph).pen = {x, baseline};
    }
    baseline += style.lineHeight * size;
  }
  return layout;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codes;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // The leading one bits give the length: 0 for ASCII, 2 to 4 for a longer character, 1 for a
    // stray continuation byte.
    const int length = std::countl_one(lead);
    char32_t code = lead & (0x7f >> length);
    int read = 1;
    // A byte that does not continue the character is left to be read as the next lead.
    for (; read < length && i < text.size() && (text[i] & 0xc0) == 0x80; ++read) code = code << 6 | (text[i++] & 0x3f);
    codes += length == 0 || (length >= 2 && length <= 4 && read == length) ? code : kReplacement;
  }
  return codes;
}

std::string EncodeUtf8(std::u32string_view codes) {
  std::string text;
  for (const char32_t code : codes) {
    const int tail = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    // U+20AC has a tail of 2: the shift leaves 0xe0 in the low byte, the code adds 2, and the
    // bytes become e2 82 ac.
    text += static_cast<char>(tail == 0 ? code : 0xff80 >> tail | code >> 6 * tail);
    for (int i = tail - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
  }
  return text;
}

}  // namespace ember
