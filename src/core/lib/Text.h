#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// Splitting and joining. A text with n separators has n + 1 pieces: empty ones count.
namespace ember::qzLib::Lib {

/// Where SplitString cuts: made for date-times and for event payloads.
inline constexpr std::string_view arr_Seperators = "\" -_,.:\tTZ";

std::vector<std::string> SplitString(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);
std::string CombineString(std::initializer_list<std::string_view> textarr);

/// Puts a value between the two pieces of a language text: "Stage , cleared" and "7" give "Stage 7 cleared".
/// A text without a comma is followed by the value.
std::string Frame(std::string_view pieces, std::string_view value);
inline std::string Frame(std::string_view pieces, int value) { return Frame(pieces, std::to_string(value)); }

/// Puts a separator between a name and a value, dropping the blanks of their ends where the separator brings one:
/// "Lasts ", " :" and "12" give "Lasts :12". Such a blank is for the screens that join the name with nothing between.
std::string Joined(std::string_view name, std::string_view separator, std::string_view value);

inline std::string_view Trim(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace ember::qzLib::Lib
