/*
 * Draws a soldier in two steps, a class by weighted shares and then a number from that class's
 * range in the project table.
 */
#include "core/manager/Odds.h"

#include "core/JsonManager.h"
#include "core/lib/Lib.h"

namespace ember {

int ClassOfRoll(Node ratios, float roll) {
  float sum = 0;
  for (int i = 0; i < ratios.Count(); ++i) {
    // Shares of 0.7 and 0.3 put the borders at 70 and 100, so a roll of 85 gives class 1.
    sum += ratios[i].Float() * 100;
    if (roll <= sum) return i;
  }
  return 0;
}

int DrawClass(Node ratios) { return ClassOfRoll(ratios, Lib::GetRanValue(0, 100)); }

int DrawSoldierOfClass(int soldierClass) {
  const Node range = tables().json_Project["rullet"]["gachaclass"][soldierClass];
  return Lib::GetRanIntValue(range[0].Int(), range[1].Int() + 1);
}

}  // namespace ember
