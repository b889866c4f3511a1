/*
 * Turns the cloud's comma-separated texts into checked values: the daily present, its caption in
 * the player's language, and whether a published version differs from the installed one.
 */
#include "core/cloud/CloudTexts.h"

#include <algorithm>
#include <cctype>

#include "core/lib/Lib.h"
#include "engine/base/Error.h"

namespace ember {

std::optional<DailyPresent> ParseDailyPresent(std::string_view text) {
  enum Item { kOffered, kNumber, kKind, kAmount, kItems };
  const std::vector<std::string> items = Lib::Split(text, ',');
  if (items.size() < kItems || items[kOffered] == "false") return std::nullopt;
  try {
    const bool isTicket = items[kKind] == "free_char" || items[kKind] == "free_rune";
    // Ticket amounts pass through an int, other amounts through CanonicalAmount. "true,7,jem,300"
    // gives number 7, kind "jem" and amount 300.
    const std::string amount =
        isTicket ? std::to_string(Lib::ToInt(items[kAmount])) : Lib::CanonicalAmount(items[kAmount]);
    if (!Lib::CompareTwoFigures(amount, "1")) return std::nullopt;
    return DailyPresent{Lib::ToInt(items[kNumber]), items[kKind], amount};
  } catch (const Error&) {
    return std::nullopt;
  }
}

std::string PresentCaptionFor(std::string_view captions, std::string_view language) {
  // Any language but Korean and Japanese takes item 2, so "a,b" has no caption for it.
  const size_t item = language == "Korean" ? 0 : language == "Japanese" ? 1 : 2;
  const std::vector<std::string> items = Lib::Split(captions, ',');
  return item < items.size() ? items[item] : "";
}

bool IsOtherVersion(std::string_view published, std::string_view installed) {
  const auto fits = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == '+' || c == '_'; };
  // These two words would pass the character test, so they are ruled out by name.
  const bool isBoolean = published == "True" || published == "False";
  return !published.empty() && !isBoolean && std::all_of(published.begin(), published.end(), fits) &&
         published != installed;
}

}  // namespace ember
