/*
 * Decides whether a stored record can be played. It rehearses the start-up preparation on a
 * private copy, then holds that copy against a freshly built new game and the data tables. Each
 * check throws an Error at the first value that fails, so control reaches the end only for a
 * record that passes them all. The shape check has to run before the later ones, because they
 * index lists and walk maps on the strength of it. The caller's record stays unchanged throughout.
 */
#include "core/save/Playable.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/save/LoadedGame.h"
#include "core/save/NewGame.h"
#include "core/save/record/SoundValues.h"
#include "engine/base/Error.h"

namespace ember {
namespace {

// As a highest value this leaves only the lower bound in force, since no int exceeds it.
constexpr int kNoLimit = std::numeric_limits<int>::max();
constexpr int kLevelsPerMineral = 10;
// A thousand times this is 1,000,000,000, which still fits an int with its maximum of
// 2,147,483,647.
constexpr int kMostAttendanceCycles = 1'000'000;  // the store takes it a thousandfold
// How long an amount may be that the rules read as a machine number.
constexpr std::size_t kIntDigits = 9, kFloatDigits = 30, kDoubleDigits = 300;

// The message reads as one sentence, such as "the save's bestStage cannot be 0". Callers build
// both texts before the call, so they are evaluated even when the condition holds.
void Require(bool holds, std::string_view what, std::string_view otherwise) {
  if (!holds) throw Error(fmt::format("the save's {} {}", what, otherwise));
}

// Both bounds are allowed values. If a table is empty and the highest value becomes -1 with a
// lowest of 0, every value is refused.
void RequireWithin(int value, int lowest, int highest, std::string_view what) {
  Require(value >= lowest && value <= highest, what, fmt::format("cannot be {}", value));
}

// The length limit keeps a later conversion in range: nine digits give at most 999,999,999, which
// fits an int, thirty stay below a float's 3.4e38 and three hundred below a double's 1.8e308.
// Leading zeros count towards the length.
void RequireNumber(const std::string& text, std::size_t digits, std::string_view what) {
  Require(IsDigits(text) && text.size() <= digits, what, "is not a number that the rules can read");
}

// The names are compared one by one with the entries of the table, and an empty table list admits
// no name.
void RequireListed(const std::string& name, Node list, std::string_view what) {
  const bool isListed = std::any_of(list.begin(), list.end(), [&](Node entry) { return entry.Text() == name; });
  Require(isListed, what, fmt::format("cannot be \"{}\"", name));
}

// This looks in one direction only: keys that the model lacks pass unnoticed, and an empty model
// map demands nothing.
void RequireKeys(const auto& map, const auto& model, std::string_view what) {
  for (const auto& [key, value] : model) Require(map.contains(key), what, fmt::format("lacks \"{}\"", key));
}

void RequireLength(const auto& collection, const auto& model, std::string_view what) {
  Require(collection.size() == model.size(), what, fmt::format("must have {} entries", model.size()));
}

/// For the maps that the game walks through, where a stranger is as bad as a gap.
void RequireSameKeys(const auto& map, const auto& model, std::string_view what) {
  // A map holds a key once, so having every key of the model and the same size makes the key sets
  // equal. With a model of {a, b}, a map of {a, b, c} passes the first check and fails the second,
  // three entries against two.
  RequireKeys(map, model, what);
  RequireLength(map, model, what);
}

/// Every key and list entry of a new game, `model`, is one that some rule reads.
void CheckShape(const Player& player, const Player& model) {
  RequireKeys(player.baseData.dicGrowthPack, model.baseData.dicGrowthPack, "dicGrowthPack");
  RequireKeys(player.dic_Enchant, model.dic_Enchant, "dic_Enchant");
  RequireKeys(player.dic_Production, model.dic_Production, "dic_Production");
  RequireKeys(player.dic_Time, model.dic_Time, "dic_Time");
  RequireKeys(player.Dic_skill, model.Dic_skill, "Dic_skill");
  RequireKeys(player.Dic_ZerakStone, model.Dic_ZerakStone, "Dic_ZerakStone");
  RequireKeys(player.Dic_PlayCool, model.Dic_PlayCool, "Dic_PlayCool");
  RequireKeys(player.Dic_Price, model.Dic_Price, "Dic_Price");
  RequireSameKeys(player.dic_Sword, model.dic_Sword, "dic_Sword");
  RequireSameKeys(player.dic_Carve, model.dic_Carve, "dic_Carve");
  RequireSameKeys(player.dic_Mineral, model.dic_Mineral, "dic_Mineral");
  RequireSameKeys(player.Dic_Zerak, model.Dic_Zerak, "Dic_Zerak");
  RequireSameKeys(player.Dic_NorRelic, model.Dic_NorRelic, "Dic_NorRelic");
  RequireSameKeys(player.Dic_RareRelic, model.Dic_RareRelic, "Dic_RareRelic");
  RequireSameKeys(player.Dic_Mine, model.Dic_Mine, "Dic_Mine");
  RequireSameKeys(player.Dic_Achivement, model.Dic_Achivement, "Dic_Achivement");
  RequireSameKeys(player.Dic_SolMerge, model.Dic_SolMerge, "Dic_SolMerge");
  // Lists have no keys to compare, so their length stands in. CheckRelics relies on this when it
  // indexes List_Rune by the model's positions.
  RequireLength(player.list_LapPro, model.list_LapPro, "list_LapPro");
  RequireLength(player.list_LapCom, model.list_LapCom, "list_LapCom");
  RequireLength(player.List_Rune, model.List_Rune, "List_Rune");
  RequireLength(player.stageData.newObjArr, model.stageData.newObjArr, "newObjArr");
  RequireLength(player.ZerakBonus.db_Val, model.ZerakBonus.db_Val, "db_Val");
  // Only presence is asked of these two: an empty list or map passes, and neither is compared with
  // the model.
  Require(!player.p_SwordList.IsAbsent(), "p_SwordList", "is missing");
  Require(!player.Dic_Daily.IsAbsent(), "Dic_Daily", "is missing");
}

void CheckProgress(const Player& player, const RecordTables& tables) {
  const StageData& stage = player.stageData;
  RequireWithin(stage.bestStage, 1, kNoLimit, "bestStage");
  RequireWithin(stage.curStage, 1, kNoLimit, "curStage");
  // The stage counts from 1 and the clears from 0, so were kAmbushCount 5, they could reach 5 and
  // 4.
  RequireWithin(stage.ambushStage, 1, kAmbushCount, "ambushStage");
  RequireWithin(stage.ambushClear, 0, kAmbushCount - 1, "ambushClear");
  RequireWithin(stage.prisonStage.pr_Floor, 1, tables.dungeon["prison"]["hp"].Count(), "pr_Floor");
  const BaseData& base = player.baseData;
  // dragonClear may equal the number of rewards, while curAttGot below must stay one under its
  // count.
  RequireWithin(base.dragonClear, 0, tables.dungeon["dragon"]["reward"].Count(), "dragonClear");
  RequireWithin(base.curAttGot, 0, tables.project["option"]["attendance"]["rewardnum"].Count() - 1, "curAttGot");
  RequireWithin(base.attLv, 0, kMostAttendanceCycles, "attLv");
  RequireWithin(base.missionTutoIndex, 0, kNoLimit, "missionTutoIndex");
  RequireNumber(base.newSwCounter, kIntDigits, "newSwCounter");
  RequireNumber(base.bestMeterScore, kDoubleDigits, "bestMeterScore");
  // Each pack is measured against the highest level in its own table row.
  for (const auto& [name, pack] : base.dicGrowthPack) {
    RequireWithin(pack.lv, 0, tables.store["growthpack"][name]["max"].Int(), "growth pack level");
  }
  // The keys alone are checked here, not the quests behind them.
  for (const auto& [type, quest] : player.Dic_Daily) RequireListed(type, tables.quest["daily"]["type"], "daily quest");
  for (const auto& [mine, level] : player.Dic_Mine) RequireWithin(level, 0, kNoLimit, mine);
}

void CheckSwords(const Player& player, const RecordTables& tables) {
  // With twenty entries in dic_Sword the highest number allowed is 19.
  for (const auto& piece : player.p_SwordList) RequireWithin(piece->swNum, 0, player.dic_Sword.Count() - 1, "swNum");
  for (const auto& [number, sword] : player.dic_Sword) {
    // The cap is ten levels for each mineral, so five minerals would give 50.
    RequireWithin(sword.lv, 0, kMineralCount * kLevelsPerMineral, "sword level");
  }
  for (const auto& [number, carve] : player.dic_Carve) {
    // A carve named "none" is exempt: its value and ratio may hold any text.
    if (carve.ca_Name == "none") continue;
    RequireListed(carve.ca_Name, tables.project["carve"]["carvename"], "ca_Name");
    RequireNumber(carve.ca_Val, kIntDigits, "ca_Val");
    RequireNumber(carve.ca_ActiveRatio, kIntDigits, "ca_ActiveRatio");
  }
}

void CheckLab(const CheckedVector<Lap>& lab, std::string_view what) {
  // Neither zero nor two current rows pass, so an empty list fails as well.
  Require(std::ranges::count_if(lab, &Lap::isCurrentTg) == 1, what, "must have one current row");
  for (const Lap& row : lab) {
    RequireWithin(row.l_Lv, 0, kNoLimit, "l_Lv");
    RequireNumber(row.l_Val, kIntDigits, "l_Val");
  }
}

void CheckTracks(const Player& player) {
  for (const auto& [stat, enchant] : player.dic_Enchant) {
    RequireWithin(enchant.e_Lv, 0, kNoLimit, "e_Lv");
    // For enchants with other names only the level is checked, and e_Val may be any text.
    if (stat.starts_with("CRIPROBABILITY") || stat.ends_with("_PER")) RequireNumber(enchant.e_Val, kFloatDigits, stat);
  }
  for (const auto& [stat, production] : player.dic_Production) {
    RequireWithin(production.p_Lv, 0, kNoLimit, "p_Lv");
    // This has to precede the std::stoi below, which throws an exception of its own on text that
    // is not a number or does not fit an int. After it, at most nine digits arrive there.
    RequireNumber(production.p_Val, kIntDigits, stat);
    // Without room, a squad or a running timer the game stands still.
    RequireWithin(std::stoi(production.p_Val), 1, stat == "SOLDIER" ? kLargestSquad : kNoLimit, stat);
  }
  CheckLab(player.list_LapPro, "list_LapPro");
  CheckLab(player.list_LapCom, "list_LapCom");
}

void CheckSoldiers(const Player& player, Node army) {
  for (const auto& soldier : player.list_Sol) {
    // Grade and class are checked apart, each against its own table list, and not against each
    // other.
    RequireWithin(soldier->sol_Grade, 0, army["gradebynum"].Count() - 1, "sol_Grade");
    RequireListed(soldier->sol_Class, army["Grade"], "sol_Class");
    RequireWithin(soldier->sol_NumberOfCall, 0, kLargestSquad, "sol_NumberOfCall");
    RequireNumber(soldier->sol_HpPer, kFloatDigits, "sol_HpPer");
    RequireNumber(soldier->sol_Power, kFloatDigits, "sol_Power");
    // From level 1 on it has just come from the table.
    if (soldier->sol_Lv < 1) RequireNumber(soldier->sol_AtkSpeed, kIntDigits, "sol_AtkSpeed");
  }
  // The soldier that the game cannot do without has grade 0, is unlocked and has the largest call
  // count. The whole list is searched, since it is sorted with the highest grade first and this
  // one would stand near its end.
  const auto fillsEverySlot = [](const auto& soldier) {
    return soldier->sol_Grade == 0 && soldier->sol_NumberOfCall == kLargestSquad && !soldier->isLock;
  };
  Require(std::ranges::any_of(player.list_Sol, fillsEverySlot), "list_Sol", "lacks the first soldier");
}

void CheckPowers(const Player& player) {
  const Spirit& spirit = player.SpiritData;
  RequireWithin(spirit.sp_Lv, 0, kNoLimit, "sp_Lv");
  RequireNumber(spirit.sp_Power, kFloatDigits, "sp_Power");
  RequireNumber(spirit.sp_Hp, kFloatDigits, "sp_Hp");
  for (const auto& [name, skill] : player.Dic_skill) {
    RequireWithin(skill.sk_Lv, 0, kNoLimit, "sk_Lv");
    RequireNumber(skill.sk_Val, kIntDigits, "sk_Val");
  }
  for (const auto& [stat, zerak] : player.Dic_Zerak) {
    RequireWithin(zerak.dv_Lv, 0, kNoLimit, "dv_Lv");
    RequireNumber(zerak.dv_Val, kFloatDigits, "dv_Val");
  }
  for (const SavedAmount& value : player.ZerakBonus.db_Val) RequireNumber(value, kFloatDigits, "db_Val");
}

void CheckRelics(const Player& player, const Player& model) {
  // The stats of both relic maps go into one pool, so a normal relic may carry a stat that a new
  // game has only on a rare one. A relic with fewer stats than in a new game passes too.
  std::vector<std::string> known;
  const auto collect = [&](const Relic& relic) {
    known.insert(known.end(), relic.rc_Stat.begin(), relic.rc_Stat.end());
  };
  for (const auto& [key, relic] : model.Dic_NorRelic) collect(relic);
  for (const auto& [key, relic] : model.Dic_RareRelic) collect(relic);
  for (const auto* relics : {&player.Dic_NorRelic, &player.Dic_RareRelic}) {
    for (const auto& [key, relic] : *relics) {
      for (const std::string& stat : relic.rc_Stat)
        Require(std::ranges::count(known, stat) > 0, key, "has no such stat");
    }
  }
  // The lengths are known to match, so both lists can be read at the same position. If the model's
  // grades run 0, 1, 2, a save with 0, 2, 1 fails at the second entry.
  for (int grade = 0; grade < model.List_Rune.Count(); ++grade) {
    const Rune& rune = player.List_Rune[grade];
    Require(rune.grade == model.List_Rune[grade].grade, "List_Rune", "is out of order");
    RequireWithin(rune.number, 0, kNoLimit, "number of runes");
    RequireNumber(rune.power, kIntDigits, "rune power");
    RequireNumber(rune.hp, kIntDigits, "rune hp");
    // A speed of 2.0 passes and 1.5 fails, since it is cut to 1. NaN fails too, being unequal even
    // to itself.
    for (const float speed : {rune.atkspeed, rune.movespeed}) {
      Require(speed == std::trunc(speed), "rune speed", "is not a whole number");
    }
  }
}

/// A new game, less the times that nothing reads.
Player Model(const RecordContext& context) {
  Player model;
  SetInitData(model, context);
  // RequireKeys walks the model's keys, so dropping these from the model lets a save pass without
  // them.
  for (const char* key : {"rullet", "chulcheck", "pack_2", "pack_3", "pack_4"}) model.dic_Time.erase(key);
  return model;
}

/// A copy of its own, prepared as at start-up.
Player Rehearse(Player player, const RecordContext& context) {
  // This is asked before anything is prepared, so that the Error names baseData itself.
  Require(!player.baseData.IsAbsent(), "baseData", "is missing");
  // Copying a Player copies only the pointers. Without new pieces and soldiers the preparation
  // below would write through them into the record that the caller still holds.
  for (auto& piece : player.p_SwordList) piece = std::make_shared<P_Sword>(*piece);
  for (auto& soldier : player.list_Sol) soldier = std::make_shared<Solider>(*soldier);
  RecomputeRelics(player, context.tables.relic, [](const std::string&, const std::string&) {});
  SetNewData(player, context);
  // The cloud's daily present sets these, to whatever it likes.
  player.baseData.dailyNum = player.baseData.freeChar = player.baseData.freeRune = 0;
  return player;
}

}  // namespace

void RequirePlayable(const Player& stored, const RecordTables& tables) {
  // Chance is replaced by fixed answers, no numbers at all and the lower bound, so that the same
  // save gets the same verdict each time. The time and the language keep their default values.
  const RecordContext withoutChance{.tables = tables,
                                    .drawDistinct = [](int, int, int) { return std::vector<int>(); },
                                    .drawFloat = [](float min, float) { return min; }};
  const Player model = Model(withoutChance);
  // The checks look at the rehearsed copy, not at the stored record, so what the preparation fills
  // in counts as present.
  const Player player = Rehearse(stored, withoutChance);
  RequireSoundValues(player);
  CheckShape(player, model);
  CheckProgress(player, tables);
  CheckSwords(player, tables);
  CheckTracks(player);
  CheckSoldiers(player, tables.dark["army"]);
  CheckPowers(player);
  CheckRelics(player, model);
}

}  // namespace ember
