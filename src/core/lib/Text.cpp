/*
 * Cuts texts at separators and joins pieces into new strings. Both splitters share one loop, and
 * the joiners end in CombineString.
 */
#include "core/lib/Text.h"

#include <algorithm>
#include <cctype>

namespace ember::qzLib::Lib {

namespace {

std::vector<std::string> SplitAtAny(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  // Each round cuts off one piece with its separator, so "a,,b" gives "a", "" and "b". The rest is
  // added after the loop, which makes an empty text one empty piece.
  for (size_t end; (end = text.find_first_of(separators)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

}  // namespace

std::vector<std::string> SplitString(std::string_view text) { return SplitAtAny(text, arr_Seperators); }

std::vector<std::string> Split(std::string_view text, char separator) { return SplitAtAny(text, {&separator, 1}); }

std::string CombineString(std::initializer_list<std::string_view> textarr) {
  std::string joined;
  for (const std::string_view piece : textarr) joined += piece;
  return joined;
}

std::string Frame(std::string_view pieces, std::string_view value) {
  const size_t comma = pieces.find(',');
  if (comma == pieces.npos) return CombineString({pieces, value});
  return CombineString({pieces.substr(0, comma), value, pieces.substr(comma + 1)});
}

std::string Joined(std::string_view name, std::string_view separator, std::string_view value) {
  // For a name of blanks only the search gives npos, and npos + 1 wraps to 0, which leaves it
  // empty.
  if (separator.starts_with(' ')) name = name.substr(0, name.find_last_not_of(' ') + 1);
  // The min turns npos into the full length, as remove_prefix must not go past the end.
  if (separator.ends_with(' ')) value.remove_prefix(std::min(value.find_first_not_of(' '), value.size()));
  return CombineString({name, separator, value});
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // The letters come in as unsigned char because tolower is undefined for negative values other
  // than EOF.
  const auto sameLetter = [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameLetter);
}

}  // namespace ember::qzLib::Lib
