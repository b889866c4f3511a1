#pragma once

#include <string>
#include <string_view>

#include "engine/data/Node.h"

// What the store's rows share.
namespace ember {

/// A section of the store table, and of the language table's section "store".
Node StoreTable(std::string_view key);
Node StoreTexts(std::string_view key);

/// "20 ~ 40": the bounds of a product's "numbers".
std::string RangeText(Node product);
/// Between those bounds, both included.
std::string DrawAmount(Node product);
/// At the best stage.
std::string GoldOfKills(int kills);

/// Shows one reward in the reward grid, credits it, and cheers.
void HandOver(const std::string& payment, const std::string& amount);

}  // namespace ember
