/*
 * Brings a loaded record up to date in place. SetNewData first fills fields that are empty or
 * absent, then folds soldier levels into counts of copies, and last appends the table rows that
 * the record lacks. RecomputeRelics stands apart: it derives relic values from table and level,
 * and passes them on through a callback.
 */
#include "core/save/LoadedGame.h"

#include <algorithm>
#include <limits>

#include "core/lib/Amount.h"
#include "core/save/NewGame.h"

namespace ember {
namespace {

constexpr int kFirstLateAmbush = 18;
constexpr int kPackageCount = 9;

/// A rectangle in the units of the UI camera.
struct Area {
  float left, right, bottom, top;

  bool Holds(qzLib::Vector3S point) const {
    return point.x >= left && point.x <= right && point.y >= bottom && point.y <= top;
  }
};
constexpr Area kBoardField{6, 10, -2, 2};
// Lies wholly inside kBoardField, so a piece that was moved here is left alone at the next load.
constexpr Area kBoardMiddle{7.4F, 8, -0.7F, 0};

void RecomputeSection(OrderedMap<std::string, Relic>& relics, Node section, const AddStatBonus& addBonus) {
  for (auto& [key, relic] : relics) {
    for (const int slot : {0, 1}) {
      // A table value of 5 at level 3 gives 15. A relic at level 0 gives 0 and is still handed to
      // addBonus.
      relic.rc_Val[slot] = qzLib::Lib::TimesBiginteger(section[key]["val"][slot].Text(), std::to_string(relic.rc_Lv));
      addBonus(relic.rc_Stat[slot], relic.rc_Val[slot]);
    }
  }
}

void FetchStrayPieces(Player& player, const RecordContext& context) {
  for (const auto& piece : player.p_SwordList) {
    if (kBoardField.Holds(piece->pos)) continue;
    piece->pos = {context.drawFloat(kBoardMiddle.left, kBoardMiddle.right),
                  context.drawFloat(kBoardMiddle.bottom, kBoardMiddle.top), 1};
  }
}

void AddNewPackages(BaseData& base, Node store) {
  for (int index = 0; index < kPackageCount; ++index) {
    const std::string& name = store["package"]["packagename"][index].Text();
    // A package that is already listed keeps its flag.
    if (!base.dicPack.contains(name)) base.dicPack.Set(name, false);
  }
}

/// Tables grow at their ends. A gap anywhere else is damage, and stays for RequirePlayable to find.
void AddNewRows(auto& saved, const auto& fresh) {
  // With 30 saved rows and 32 fresh ones, rows 30 and 31 are added. An empty map is left empty,
  // since its loss is damage too.
  for (int row = saved.Count(); row > 0 && row < fresh.Count(); ++row) {
    const auto& [key, value] = fresh.begin()[row];
    if (!saved.contains(key)) saved.Set(key, value);
  }
}

void AddNewContent(Player& player, const RecordTables& tables) {
  Player fresh;
  SetSword(fresh, tables.growth);
  SetRelicNor(fresh, tables.relic);
  SetRelicRare(fresh, tables.relic);
  // Must come before the swords grow, since it compares the two saved counts. If they already
  // differ, the carves are left as they are.
  if (player.dic_Carve.Count() == player.dic_Sword.Count()) AddNewRows(player.dic_Carve, fresh.dic_Carve);
  AddNewRows(player.dic_Sword, fresh.dic_Sword);
  AddNewRows(player.Dic_NorRelic, fresh.Dic_NorRelic);
  AddNewRows(player.Dic_RareRelic, fresh.Dic_RareRelic);
  AddNewRows(player.Dic_Achivement, NewLifetimeQuests(tables.quest));
}

/// Turns the levels and cards of older versions into spare copies, and refreshes the values from the table.
void FoldSoldier(Solider& soldier, OrderedMap<std::string, int>& copiesByClass, Node dark) {
  // Worked out before the soldier is overwritten, and in 64 bits because the product may exceed an
  // int. A rare soldier at level 4 with 2 cards yields 2 + 3 * 3 = 11 copies.
  const std::int64_t cards =
      soldier.sol_CardNumber + std::int64_t{soldier.sol_Lv - 1} * SolNeedCardNum(soldier.sol_Class);
  const bool isLock = soldier.isLock;
  soldier = NewSoldier(dark, soldier.sol_Grade);
  soldier.isLock = isLock;
  // The class is now the one that the table gives for the soldier's grade, which need not be the
  // class that was saved.
  int& copies = copiesByClass.at(soldier.sol_Class);
  copies = static_cast<int>(std::clamp<std::int64_t>(copies + cards, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void RecomputeRelics(Player& player, Node relicTable, const AddStatBonus& addBonus) {
  RecomputeSection(player.Dic_NorRelic, relicTable["normal"], addBonus);
  RecomputeSection(player.Dic_RareRelic, relicTable["rare"], addBonus);
}

void SetNewData(Player& player, const RecordContext& context) {
  const RecordTables& tables = context.tables;
  BaseData& base = player.baseData;
  if (base.newSolcounter == "0") base.newSolcounter = std::to_string(player.list_Sol.size());
  // One missing key stands for the whole late group: ambush_18 to ambush_26 are set, and the
  // earlier times stay.
  if (!player.dic_Time.contains("ambush_20")) ResetAmbushTimes(player, kFirstLateAmbush);
  FetchStrayPieces(player, context);
  for (SavedAmount* amount : {&base.bestMeterScore, &base.gachaTicket, &base.runeCounter}) {
    if (amount->empty()) *amount = "0";
  }
  AddNewPackages(base, tables.store);
  if (base.dicGrowthPack.IsAbsent()) base.dicGrowthPack = NewGrowthPacks();
  // Must precede the loop below, which adds to these counts by class.
  if (player.Dic_SolMerge.IsAbsent()) player.Dic_SolMerge = NewSoldierCopies(tables.dark);
  for (const auto& soldier : player.list_Sol) {
    // Folding leaves a soldier at level 1, so another pass finds no levels to convert.
    if (soldier->sol_Lv >= 1) FoldSoldier(*soldier, player.Dic_SolMerge, tables.dark);
  }
  if (player.List_Rune.IsAbsent()) SetRune(player, tables.relic);
  AddNewContent(player, tables);
}

int SolNeedCardNum(std::string_view soldierClass) {
  constexpr std::pair<std::string_view, int> kCards[] = {{"normal", 5}, {"rare", 3}, {"special", 2}};
  for (const auto& [name, cards] : kCards) {
    if (name == soldierClass) return cards;
  }
  // A class that is not listed costs one card a level.
  return 1;
}

}  // namespace ember
