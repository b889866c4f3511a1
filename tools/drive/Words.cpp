/*
 * Cuts a line into words from the front. What remains is kept trimmed at both ends, so an empty
 * remainder means that no word is left, and the readers need no other test for that. The remainder
 * is a view into the caller's text, which has to outlive the object.
 */
#include "drive/Words.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/base/Error.h"

namespace ember {
namespace {

constexpr std::string_view kSpaces = " \t\r";
/// Three centuries in seconds, and still a sane float as a coordinate.
constexpr double kLargestNumber = 1e10;

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kSpaces);
  // Text of nothing but spaces needs its own case, as `substr` would throw when started at `npos`.
  return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

}  // namespace

Words::Words(std::string_view line) : rest_(Trimmed(line)) {}

std::string Words::Next() {
  if (rest_.empty()) throw Error("a word is missing");
  const std::string_view word = rest_.substr(0, rest_.find_first_of(kSpaces));
  rest_ = Trimmed(rest_.substr(word.size()));
  return std::string(word);
}

double Words::Number() {
  const std::string word = Next();
  double number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // Stopping at the string's closing null shows that the whole word was read, so `12px` is
  // refused. The negated comparison also refuses NaN, which `from_chars` accepts.
  if (error != std::errc() || *end != '\0' || !(std::abs(number) <= kLargestNumber)) {
    throw Error(word + " is not a usable number");
  }
  return number;
}

void Words::End() const {
  if (!rest_.empty()) throw Error("there are too many words");
}

double Words::Seconds() {
  const double seconds = Number();
  End();
  if (seconds < 0) throw Error("time does not run backwards");
  return seconds;
}

Vec2 Words::Point() {
  // Braces make the two reads run from left to right, so x is taken before y.
  const Vec2 point{Number(), Number()};
  End();
  return point;
}

bool Words::OnOrOff() {
  const std::string word = Rest();
  if (word != "on" && word != "off") throw Error("say on or off");
  return word == "on";
}

std::string Words::Rest() {
  if (rest_.empty()) throw Error("a word is missing");
  return std::string(std::exchange(rest_, {}));
}

}  // namespace ember
