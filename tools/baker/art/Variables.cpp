/*
 * Replaces variables in text, and derives lighter and darker tones of a colour. Substitute copies
 * the text up to each `$`, takes the name, and asks Value for what it stands for; Value passes its
 * find through Substitute again, so the two call each other until no variable is left. A tone is
 * applied last, to the finished value.
 */
#include "baker/art/Variables.h"

#include <fmt/core.h>

#include <array>
#include <cctype>
#include <cmath>
#include <string_view>

#include "engine/base/Error.h"

namespace ember::art {
namespace {

// Values may nest 16 names deep; a variable that leads back to itself would otherwise recurse
// without end.
constexpr int kMaxDepth = 16;
constexpr char kInk[] = "#1a1226";

/// Light is warm and shade is plum, which holds every palette together.
struct Tone {
  std::string_view suffix;
  std::array<int, 3> toward;
  // How far to go from the colour to `toward`: 0 would keep the colour, 1 would replace it.
  float share;
};
constexpr Tone kTones[] = {{".pale", {255, 252, 240}, 0.68f},
                           {".lit", {255, 250, 232}, 0.36f},
                           {".shade", {44, 20, 70}, 0.28f},
                           {".deep", {30, 16, 50}, 0.56f}};

std::string Toned(const std::string& colour, const Tone& tone) {
  const bool isShort = colour.size() == 4;
  if ((!isShort && colour.size() != 7) || colour[0] != '#')
    throw Error("\"" + colour + "\" is no colour, and has no tones");
  std::string toned = "#";
  for (int i = 0; i < 3; ++i) {
    // A short colour doubles each digit, so `#abc` counts as `#aabbcc`. In `.shade`, a red of 80
    // (128) becomes 128 + (44 - 128) * 0.28 = 104.48, written as 68.
    const int level = std::stoi(isShort ? std::string(2, colour[1 + i]) : colour.substr(1 + 2 * i, 2), nullptr, 16);
    toned += fmt::format("{:02x}", std::lround(level + (tone.toward[i] - level) * tone.share));
  }
  return toned;
}

/// Takes `name` or `{name}` off the front of `rest`.
std::string TakeName(std::string_view& rest) {
  const bool braced = rest.starts_with('{');
  rest.remove_prefix(braced);
  std::string name;
  for (; !rest.empty() && std::isalnum(static_cast<unsigned char>(rest[0])); rest.remove_prefix(1)) name += rest[0];
  if (braced && rest.starts_with('}')) rest.remove_prefix(1);
  return name;
}

}  // namespace

void Variables::Overlay(const Variables& other) {
  for (const auto& [name, value] : other.values_) values_[name] = value;
}

std::string Variables::Substitute(const std::string& text, int depth) const {
  std::string result;
  std::string_view rest = text;
  for (std::size_t sign; (sign = rest.find('$')) != std::string_view::npos;) {
    result += rest.substr(0, sign);
    rest.remove_prefix(sign + 1);
    std::string value = Value(TakeName(rest), depth);
    for (const Tone& tone : kTones) {
      if (!rest.starts_with(tone.suffix)) continue;
      value = Toned(value, tone);
      rest.remove_prefix(tone.suffix.size());
    }
    result += value;
  }
  return result += rest;
}

std::string Variables::Value(const std::string& name, int depth) const {
  if (depth == kMaxDepth) throw Error("$" + name + " is defined by itself");
  if (const auto found = values_.find(name); found != values_.end()) return Substitute(found->second, depth + 1);
  // Looked up after the set values, so a palette can bring its own ink.
  if (name == "ink") return kInk;
  throw Error("unknown variable $" + name);
}

}  // namespace ember::art
