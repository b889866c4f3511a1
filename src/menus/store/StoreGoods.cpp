/*
 * Gives the store's rows their table and text lookups, their amounts and one way to pay out.
 * Amounts are passed as decimal strings, so gold can outgrow the built-in integers.
 */
#include "menus/store/StoreGoods.h"

#include "core/Core.h"
#include "economy/StatManager.h"
#include "ui/layers/UI_P_04.h"

namespace ember {

Node StoreTable(std::string_view key) { return tables().json_Store[key]; }

Node StoreTexts(std::string_view key) { return lang()["store"][key]; }

std::string RangeText(Node product) { return product["numbers"][0].Text() + " ~ " + product["numbers"][1].Text(); }

std::string DrawAmount(Node product) {
  const Node bounds = product["numbers"];
  // The upper bound is excluded, so "20 ~ 40" asks for 20 to 41 and can yield 40.
  return std::to_string(Lib::GetRanIntValue(bounds[0].Int(), bounds[1].Int() + 1));
}

std::string GoldOfKills(int kills) { return Lib::TimesBiginteger(stats().GetGold_Reward(), std::to_string(kills)); }

void HandOver(const std::string& payment, const std::string& amount) {
  UI_P_04::Get().OpenReward({payment}, {amount});
  audio().EffSound("success");
}

}  // namespace ember
