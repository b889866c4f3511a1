/*
 * Works out the length of the spirit's gauge, the price of a step and the spirit's next level.
 * Nothing here changes the saved spirit: NextLevelOf returns a new value.
 */
#include "menus/darkworld/SpiritRules.h"

#include <algorithm>

#include "core/Core.h"

namespace ember {
namespace {

constexpr int kFirstGaugeSteps = 5;
constexpr int kMostGaugeSteps = 20;
constexpr const char* kPricePerLevel = "20";

}  // namespace

// Level 1 takes 6 steps; from level 15 on it stays at 20.
int GaugeSteps(const Spirit& spirit) { return std::min(spirit.sp_Lv + kFirstGaugeSteps, kMostGaugeSteps); }

std::string SpiritStepPrice() {
  const std::string& price = player().SpiritData.sp_Price;
  const std::string& discount = player().Dic_Zerak.at("DOWNCOSTSOUL").dv_Val;
  return Lib::MinusBiginteger(price, Lib::CalPercentageToValue_Rate(price, discount));
}

Spirit NextLevelOf(const Spirit& spirit) {
  const Node gain = tables().json_Dark["spirit"]["spritcontents"]["valIncre"];
  // The gauge loses the old level's steps: 8 paid at level 1, which takes 6, leave 2.
  return {.sp_Lv = spirit.sp_Lv + 1,
          .sp_Spower = Lib::PlusBiginteger(spirit.sp_Spower, gain[0].Text()),
          .sp_Power = Lib::PlusBiginteger(spirit.sp_Power, gain[1].Text()),
          .sp_Hp = Lib::PlusBiginteger(spirit.sp_Hp, gain[2].Text()),
          .sp_Price = Lib::PlusBiginteger(spirit.sp_Price, kPricePerLevel),
          .sp_Guage = std::max(0, spirit.sp_Guage - GaugeSteps(spirit))};
}

}  // namespace ember
