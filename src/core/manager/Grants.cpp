/*
 * Credits soldiers, runes, minerals, ambushes and quest counts to the player's record. Gains that
 * quests follow go through BaseDataUpdate, which changes the counter before it raises the mission
 * event, so listeners can read the new count. Rune totals are kept in the object and rebuilt from
 * the record.
 */
#include "core/manager/Grants.h"

#include <algorithm>

#include "core/Hooks.h"
#include "core/JsonManager.h"
#include "core/lib/Lib.h"
#include "core/save/LoadedGame.h"
#include "core/save/NewGame.h"

namespace ember {

namespace {

constexpr int kBestSwordWhenNoneIsOwned = 39;
constexpr int kMineLevelsPerStep = 5;

constexpr std::pair<std::string_view, SavedAmount BaseData::*> kCounters[] = {
    {"compose", &BaseData::composeCounter}, {"mining", &BaseData::miningCounter},
    {"nwSw", &BaseData::newSwCounter},      {"rullet", &BaseData::rulletCounter},
    {"soldead", &BaseData::solDeadCounter}, {"ambush", &BaseData::ambushCounter},
    {"newsol", &BaseData::newSolcounter},   {"prison", &BaseData::prisoncounter},
    {"hero", &BaseData::heroCounter},       {"angel", &BaseData::angelCounter},
    {"rune", &BaseData::runeCounter},
};

// Every five levels raise the lower bound by 1 and the upper by 2. Level 12 is step 2 and gives 3
// and 7, so 3 to 6 can be drawn.
std::pair<int, int> YieldBounds(int mineLevel) {
  const int step = mineLevel / kMineLevelsPerStep;
  return {step + 1, step * 2 + 3};
}

void Add(std::string& total, std::string_view amount) { total = Lib::PlusBiginteger(total, amount); }

}  // namespace

void Grants::BaseDataUpdate(std::string_view nm) {
  for (const auto& [name, counter] : kCounters) {
    if (name == nm) Add(record_.baseData.*counter, "1");
  }
  // Comes after the count, so the check can already see the new sword counted.
  if (nm == "nwSw") hooks().game.checkStore("growthpack");
  sender_.Raise("ev_UIItem", "mission");
}

void Grants::AddSoldier(int num) {
  // Built even for a number already owned, because its class is needed for the merge card below.
  Solider soldier = NewSoldier(tables().json_Dark, num);
  soldier.sol_NumberOfCall = 1;
  // The soldier's number is compared with sol_Grade; a repeat leaves the army and the "newsol"
  // count as they are.
  if (std::ranges::count(record_.list_Sol, num, &Solider::sol_Grade) == 0) {
    record_.list_Sol.push_back(std::make_shared<Solider>(soldier));
    SortSoldiers(record_);
    BaseDataUpdate("newsol");
  }
  ++record_.Dic_SolMerge.at(soldier.sol_Class);
}

int Grants::GetSolNumbers() const {
  // Entries at level 0 are in the list but do not count.
  return static_cast<int>(
      std::ranges::count_if(record_.list_Sol, [](const auto& soldier) { return soldier->sol_Lv > 0; }));
}

// The qualified name reaches the free function; without it the member would call itself.
int Grants::SolNeedCardNum(std::string_view solClass) { return ember::SolNeedCardNum(solClass); }

void Grants::AddRune(int num) {
  Rune& rune = record_.List_Rune[num];
  ++rune.number;
  rune.isOpend = true;
  // A package, or a draw left by the back key, does not lead to the rune panel that would do this.
  GetAllStatOfRune();
}

std::array<std::string, 4> Grants::GetAllStatOfRune() {
  // Starting from zero lets this run after every change without adding a rune twice.
  runePower = runeHp = runeAtkSpeed = runeMoveSpeed = "0";
  for (const Rune& rune : record_.List_Rune) {
    if (rune.number <= 0) continue;
    Add(runePower, rune.power);
    Add(runeHp, rune.hp);
    Add(runeAtkSpeed, Lib::NumberText(rune.atkspeed));
    Add(runeMoveSpeed, Lib::NumberText(rune.movespeed));
  }
  return {runePower, runeHp, runeAtkSpeed, runeMoveSpeed};
}

// Gives the bounds before any doubling, so a doubled yield can exceed them.
std::array<std::string, 2> Grants::GetMineralAmount(std::string_view mine) const {
  const auto [low, high] = YieldBounds(record_.Dic_Mine.at(mine));
  return {std::to_string(low), std::to_string(high)};
}

void Grants::GetMinerals(std::string_view mine) {
  const Hooks::Game& game = hooks().game;
  const auto [low, high] = YieldBounds(record_.Dic_Mine.at(mine));
  const Node minerals = tables().json_Mine[mine]["minerals"];
  // The upper bound of a draw is exclusive, so Count() reaches just the last index.
  const std::string& mineral = minerals[Lib::GetRanIntValue(0, minerals.Count())].Text();
  const int drawn = Lib::GetRanIntValue(low, high);
  // Doubling follows the draw: 4 becomes 8.
  const std::string amount = std::to_string(game.rollDoubleMaterial() ? drawn * 2 : drawn);

  // Counts one mining, whatever the amount.
  BaseDataUpdate("mining");
  Add(record_.dic_Mineral.at(mineral), amount);
  game.addAchivement(true, "d_mineral", amount);
  game.addAchivement(false, "mineral", amount);
  game.countMission("mineral");
  hooks().windows.toast(CommonText(mineral) + amount + CommonText("aftermining"));
  game.checkGrowth("mineral");
  // Raised after the credit, so listeners find the new balance.
  sender_.Raise("payment", mineral);
  sender_.Raise("ev_UIItem", "mineralchange");
}

void Grants::UpdateStageData(STAGETYPE st) {
  int& open = record_.stageData.ambushStage;
  // With 3 open, a selection of 2 gives 2 + 1 >= 3 and opens the fourth; a selection of 1 changes
  // nothing. The count stops at kAmbushCount.
  if (st == STAGETYPE::AMBUSH && open < kAmbushCount && hooks().game.selectedAmbush() + 1 >= open) ++open;
}

int Grants::BestSwordNum() const {
  int owned = 0;
  while (owned < record_.dic_Sword.Count() && record_.dic_Sword.at(owned).lv > 0) ++owned;
  // Owning 0, 1, 2 and 4 gives 2, since the run breaks at 3. Owning none must differ from owning
  // just sword 0, which gives 0.
  return owned == 0 ? kBestSwordWhenNoneIsOwned : owned - 1;
}

}  // namespace ember
