#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ember {

/// The present that the publisher offers today.
struct DailyPresent {
  int number = 0;      ///< A new number can be claimed anew.
  std::string kind;    ///< "free_char", "free_rune", or anything else for gems; also the name of its sprite.
  std::string amount;  ///< Above 0. For the two kinds of ticket it fits an int.
  bool operator==(const DailyPresent&) const = default;
};

// The cloud's texts are typed by hand, far away. None of these throws: a malformed text is no value.

/// Reads "true,7,jem,300". None when the first item is "false".
std::optional<DailyPresent> ParseDailyPresent(std::string_view text);
/// Picks from "Korean,Japanese,other"; empty when the item is missing.
std::string PresentCaptionFor(std::string_view captions, std::string_view language);
/// Whether `published` is a version text, and not the one that is installed.
bool IsOtherVersion(std::string_view published, std::string_view installed);

}  // namespace ember
