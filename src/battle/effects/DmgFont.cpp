/*
 * Dresses a damage number and sends it flying. It takes the next shared draw order, then colour,
 * size and lead from either the critical style or the one whose name matches, and hands the text
 * to Launch with the flight that suits.
 */
#include "battle/effects/DmgFont.h"

#include "battle/effects/DrawOrder.h"
#include "engine/base/PerEngine.h"

namespace ember {
namespace {

using NumberOrder = DrawOrder<50, 10'001>;

struct Style {
  std::string_view name;
  float fontSize;
  /// Added to the draw order, so that rarer numbers show over common ones.
  int lead;
};

/// In the order of DmgFont::colors.
constexpr Style kStyles[] = {{"enemy", 2.2f, 0}, {"sol", 2.2f, 0}, {"skill", 2.8f, 7}, {"spirit", 2.2f, 5}};
constexpr Style kCriticalStyle{"", 3, 10};
constexpr Color kCriticalColor{1, 0.921569f, 0.015686f, 1};

constexpr FloatingText::Flight kFlight{
    .seconds = 0.5f, .rise = 0.5f, .swellsAbove = 0.3f, .swell = 1, .shrink = 1, .fade = 5};
constexpr FloatingText::Flight kCriticalFlight{
    .seconds = 1, .rise = 0.25f, .swellsAbove = 0.89f, .swell = 1.5f, .shrink = 0.5f, .fade = 5};

}  // namespace

void DmgFont::SetUp(std::string_view text, Vec3 position, bool isCritical, std::string_view type) {
  object().order = PerEngine<NumberOrder>().Next();
  const auto wear = [&](const Style& style, Color color) {
    SetLook(color, style.fontSize);
    // A "skill" number that drew order 60 goes to 67, in front of the six common numbers after it.
    object().order += style.lead;
  };
  if (isCritical) wear(kCriticalStyle, kCriticalColor);
  // A critical hit skips this search, so its look is the same for every type.
  for (std::size_t i = 0; i < colors.size() && !isCritical; ++i) {
    if (kStyles[i].name == type) wear(kStyles[i], colors[i]);
  }
  Launch(text, position, isCritical ? kCriticalFlight : kFlight);
}

}  // namespace ember
