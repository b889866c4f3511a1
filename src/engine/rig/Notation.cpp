/*
 * Breaks the strings of a rig file into words, numbers, colours and lists of names. Split returns
 * views into the given text, which must outlive them; the other readers return values of their own
 * and throw an Error on malformed text.
 */
#include "engine/rig/Notation.h"

#include <algorithm>
#include <charconv>

#include "engine/base/Error.h"

namespace ember::notation {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kRange = "..";

// Counts from the digits just before the dots to those just after, and keeps the text on both
// sides: "a0..2_b" has the prefix "a" and the suffix "_b". Leading zeros are lost, and a range
// that runs backwards adds nothing.
void AddRange(std::vector<std::string>& names, std::string_view word, std::size_t dots) {
  const std::size_t start = word.substr(0, dots).find_last_not_of(kDigits) + 1;  // none found wraps round to 0
  const std::size_t second = dots + kRange.size();
  const std::size_t end = std::min(word.find_first_not_of(kDigits, second), word.size());
  const int last = static_cast<int>(Number(word.substr(second, end - second)));
  for (int n = static_cast<int>(Number(word.substr(start, dots - start))); n <= last; ++n) {
    names.push_back(std::string(word.substr(0, start)).append(std::to_string(n)).append(word.substr(end)));
  }
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
    // Without a further separator the piece runs to the end of the text.
    end = std::min(text.find(separator, start), text.size());
    if (end > start) pieces.push_back(text.substr(start, end - start));
  }
  return pieces;
}

float Number(std::string_view text) {
  float number = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up, so "3px" and an empty piece are refused.
  if (failure != std::errc() || end != text.data() + text.size()) {
    throw Error("\"" + std::string(text) + "\" is not a number");
  }
  return number;
}

Color Tint(std::string_view text) {
  constexpr std::size_t kLength = 7;
  std::uint32_t rgb = 0;
  const char* end = text.data() + text.size();
  // The length is tested first, so that an empty text is never indexed.
  if (text.size() != kLength || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
    throw Error("\"" + std::string(text) + "\" is not a colour like #rrggbb");
  }
  return Color::Hex(rgb);
}

std::vector<std::string> Names(std::string_view text) {
  std::vector<std::string> names;
  for (const std::string_view word : Split(text)) {
    if (const std::size_t dots = word.find(kRange); dots != std::string_view::npos) {
      AddRange(names, word, dots);
    } else {
      names.emplace_back(word);
    }
  }
  return names;
}

}  // namespace ember::notation
