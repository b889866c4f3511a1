#pragma once

#include <string>

#include "engine/data/Node.h"

// How an enchantment grows. `entry` is its row of the growth table.
namespace ember {

struct Enchant;

/// Attack, health and gold: their price follows the level, and their button repeats.
bool IsBasicEnchant(std::string_view stat);
/// The value that the next level brings.
std::string NextEnchantValue(Node entry, const Enchant& track);
/// The price of the level after `level`, which has just been bought for `paid`.
std::string GetNextPriceOfPH(Node entry, int level, const std::string& paid);

}  // namespace ember
