/*
 * Maps grade names and numbers to colours, card materials and pictures. The constructor fills both
 * tables from the constants, and the lookups then index into them. Names and numbers fail
 * differently: an unknown name falls back to entry 0, while a number out of range throws.
 */
#include "core/manager/Grades.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/data/Resources.h"

namespace ember {

namespace {

// The order is the index: a grade's place here plus one selects its colour and material.
constexpr std::string_view kGrades[] = {"B", "BB", "A", "AA", "S", "SS", "R", "SR", "L", "SL", "UR", "UL"};
/// Light enough to be read on plum.
constexpr std::uint32_t kColors[] = {0xd9d2e6, 0xb4e88f, 0x7fd45a, 0x8fdcff, 0x58adff, 0xcfa6ff,
                                     0xb578ff, 0xff9ed2, 0xff66ad, 0xffe070, 0xffb03a, 0xff6a52,
                                     0x6dffe4, 0x9db4ff, 0xe9ff70, 0xff8f5e, 0xf58cff, 0xfff6e3};
/// From "S" up a card shines, and more with each grade.
constexpr int kLastDullGrade = 4;
// "S" has index 5 and gets (5 - 4) * 0.07 = 0.07; "UL" has index 12 and gets 0.56.
constexpr float kShinePerGrade = 0.07f;

int IndexOf(std::string_view grade) {
  const auto* found = std::ranges::find(kGrades, grade);
  return found == std::end(kGrades) ? 0 : static_cast<int>(found - kGrades) + 1;
}

// Returns the number itself, so the check can sit inside an index or a picture name; `what` only
// words the Error.
int Checked(int number, int count, const std::string& what) {
  if (number < 0 || number >= count) throw Error("there is no " + what + ' ' + std::to_string(number));
  return number;
}

}  // namespace

Grades::Grades() {
  // Writes one entry for each constant, so kColors must not outgrow `colors`.
  std::ranges::transform(kColors, colors.begin(), [](std::uint32_t rgb) { return Color::Hex(rgb); });
  for (int i = 0; i < std::ssize(maters); ++i) {
    maters[i].tint = colors[i];
    if (i > kLastDullGrade)
      maters[i].shine = colors[i].WithAlpha(static_cast<float>(i - kLastDullGrade) * kShinePerGrade);
  }
}

Color Grades::GetMyColor(std::string_view grade) const { return colors[IndexOf(grade)]; }

Material Grades::GetMyMater(std::string_view grade) const { return maters[IndexOf(grade)]; }

Color Grades::GetColor(int index) const { return colors[Checked(index, std::size(kColors), "grade colour")]; }

const Picture* Grades::GetSolSprite(int num) const {
  return resources().PictureNamed("solspr/" + std::to_string(Checked(num, kSoldierCount, "soldier")));
}

const Picture* Grades::GetRuneSprite(int num) const {
  return resources().PictureNamed("rune/rune_" + std::to_string(Checked(num, kRuneCount, "rune")));
}

}  // namespace ember
