/*
 * Checks the arithmetic of upgrades: the next value of a stat, the price of the next level and a
 * weighted pick. Values go in and come out as text, so the tables below compare strings. Each case
 * builds its entry with the same step of 25 and price of 8, and varies just the stat, the type and
 * the operation.
 */
#include <gtest/gtest.h>

#include "menus/growth/Carving.h"
#include "menus/growth/EnchantRules.h"

namespace ember {
namespace {

Table Entry(const std::string& stat, const std::string& type = "num", const std::string& operation = "plus") {
  return Table::Parse(R"({"valIncre": 25, "price": 8, "stat": ")" + stat + R"(", "valtype": ")" + type +
                          R"(", "operation": ")" + operation + "\"}",
                      "entry");
}

TEST(EnchantRules, ValuesGrowByLevelOrByTheTablesStep) {
  const struct {
    Table entry;
    int level;
    // For POWER the gain is a tenth of the level, rounded up: 1 at level 10, 2 at level 11. HP
    // gains ten times that, so level 25 adds 30. The others move by the table's 25, and TIME stops
    // at 0 instead of reaching 10 - 25 = -15.
    const char *value, *next;
  } cases[] = {{Entry("POWER"), 10, "100", "101"},     {Entry("POWER"), 11, "100", "102"},
               {Entry("HP"), 10, "100", "110"},        {Entry("HP"), 25, "100", "130"},
               {Entry("GOLD"), 90, "100", "125"},      {Entry("SOUL"), 90, "100", "125"},
               {Entry("HP_PER", "per"), 0, "0", "25"}, {Entry("TIME", "sec", "minus"), 0, "10", "0"}};
  for (const auto& [entry, level, value, next] : cases) {
    EXPECT_EQ(NextEnchantValue(entry, {level, "0", value}), next) << entry.ToJson() << " at " << level;
  }
}

TEST(EnchantRules, EachFamilyHasItsOwnPriceCurve) {
  const struct {
    const char* stat;
    int level;
    // POWER costs the level squared, 999 * 999 = 998001, and HP twice the square. The GOLD price
    // is far beyond 32 bits, so the sum needs a wider type. SOUL starts at 400 and doubles, and
    // POWER_PER adds the table's price, 56 + 8 = 64.
    const char *paid, *next;
  } cases[] = {{"POWER", 999, "1", "998001"},        {"HP", 1000, "1", "2000000"},
               {"GOLD", 50000, "1", "127500000000"}, {"CRITICALPOWER", 1, "3", "4"},
               {"CRIPROBABILITY", 1, "100", "130"},  {"SOUL", 1, "0", "400"},
               {"SOUL", 3, "800", "1600"},           {"POWER_PER", 7, "56", "64"}};
  for (const auto& [stat, level, paid, next] : cases) {
    EXPECT_EQ(GetNextPriceOfPH(Entry(stat), level, paid), next) << stat << " at " << level;
  }
}

TEST(Carving, ThePickLeansToTheFirstEntry) {
  const Table weights = Table::Parse("[5, 5]", "weights");
  // A roll equal to the first weight still belongs to the first entry, and the second begins at 6.
  EXPECT_EQ(PickByWeight(weights, 5), 0);
  EXPECT_EQ(PickByWeight(weights, 6), 1);
}

}  // namespace
}  // namespace ember
