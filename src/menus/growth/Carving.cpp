/*
 * Rolls carves from weighted tables and words them for display. A roll draws the type first, then
 * a chance range by weight and a number within it, and last a value within the bounds of that
 * type.
 */
#include "menus/growth/Carving.h"

#include "core/Core.h"
#include "economy/rows/ValueText.h"

namespace ember {
namespace {

int GetNumber(Node weights) {
  int sum = 0;
  for (const Node weight : weights) sum += weight.Int();
  return PickByWeight(weights, Lib::GetRanIntValue(0, sum));
}

std::string DrawBetween(Node bounds) { return std::to_string(Lib::GetRanIntValue(bounds[0].Int(), bounds[1].Int())); }

}  // namespace

int PickByWeight(Node weights, int draw) {
  // With weights 30 and 70, a draw of 30 gives index 0 and a draw of 31 gives index 1.
  for (int i = 0, total = 0; i < weights.Count(); ++i) {
    total += weights[i].Int();
    if (total >= draw) return i;
  }
  // Reached when the draw exceeds the sum or there are no weights.
  return 0;
}

Carve RollCarve() {
  const Node odds = tables().json_Project["carve"];
  Carve carve;
  carve.ca_Name = odds["carvename"][GetNumber(odds["carveratio"])].Text();
  carve.ca_ActiveRatio = DrawBetween(odds["ratiorange"][GetNumber(odds["activeratio"])]);
  carve.ca_Val = DrawBetween(tables().json_Growth["carve"][carve.ca_Name]["val"]);
  return carve;
}

std::string CarveText(const Carve& carve) {
  const Node words = lang()["growth"]["carve"][carve.ca_Name];
  return words[0].Text() + InHundredths(carve.ca_Val) + words[1].Text() + "\n" + CommonText("activeratio") + "   " +
         InHundredths(carve.ca_ActiveRatio) + "%";
}

}  // namespace ember
