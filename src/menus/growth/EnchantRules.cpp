/*
 * Works out an enchantment's next value and next price from its table row and its saved track,
 * changing neither. Values grow by a fixed table step or, for POWER and HP, by a step that widens
 * with the level. Prices follow the level for the basic stats and SOUL, and build on the price
 * just paid for the rest.
 */
#include "menus/growth/EnchantRules.h"

#include <algorithm>

#include "core/lib/Lib.h"
#include "core/save/record/ForgeRecords.h"

namespace ember {
namespace {

constexpr int kLevelsPerStep = 10;
constexpr int kHealthPerStep = 10;
constexpr int kLevelsPerPriceTier = 1000;
constexpr int kCriticalPriceRate = 3000;
constexpr int kFirstSoulPrice = 400;
constexpr int kSoulPriceStep = 800;

std::string GetNextVal(Node entry, const std::string& value) {
  const std::string& operation = entry["operation"].Text();
  if (operation == "plus") return Lib::PlusBiginteger(value, entry["valIncre"].Text());
  if (operation == "minus") return Lib::MinusBiginteger(value, entry["valIncre"].Text());
  // Any other operation yields an empty value.
  return {};
}

std::string GetPHNext(const std::string& stat, const Enchant& track) {
  // Level 10 still gives 1, level 11 gives 2 and level 25 gives 3; HP gains ten times as much.
  const int steps = track.e_Lv <= kLevelsPerStep ? 1 : track.e_Lv / kLevelsPerStep + 1;
  return Lib::PlusBiginteger(track.e_Val, std::to_string(stat == "POWER" ? steps : steps * kHealthPerStep));
}

}  // namespace

bool IsBasicEnchant(std::string_view stat) { return stat == "POWER" || stat == "HP" || stat == "GOLD"; }

std::string NextEnchantValue(Node entry, const Enchant& track) {
  const std::string& stat = entry["stat"].Text();
  const std::string& type = entry["valtype"].Text();
  const bool hasFixedStep = type == "per" || type == "sec" || stat == "GOLD" || stat == "SOUL";
  return hasFixedStep ? GetNextVal(entry, track.e_Val) : GetPHNext(stat, track);
}

std::string GetNextPriceOfPH(Node entry, int level, const std::string& paid) {
  const std::string& stat = entry["stat"].Text();
  if (IsBasicEnchant(stat)) {
    // 1LL keeps the square out of int, which would overflow from level 46341.
    const long long square = std::max(1LL, 1LL * level * level);
    // The factor makes a jump at each thousand: level 999 gives 998001, level 1000 gives 2000000.
    return Lib::TimesBiginteger(std::to_string(square), std::to_string(level / kLevelsPerPriceTier + 1));
  }
  if (stat == "CRITICALPOWER" || stat == "CRIPROBABILITY") {
    return Lib::PlusBiginteger(paid, Lib::CalPercentOfValue(paid, kCriticalPriceRate));
  }
  // Level 1 gives 400, level 2 gives 800 and level 3 gives 1600.
  if (stat == "SOUL") return std::to_string(level == 1 ? kFirstSoulPrice : kSoulPriceStep * (level - 1));
  return Lib::PlusBiginteger(paid, entry["price"].Text());
}

}  // namespace ember
