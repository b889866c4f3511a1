#pragma once

#include "core/save/Player.h"
#include "core/save/RecordContext.h"

namespace ember {

inline constexpr int kAmbushCount = 27;
inline constexpr int kFreeGiftCount = 5;
inline constexpr int kMineCount = 7;
inline constexpr int kMineralCount = 12;
/// The first soldier can fill every slot, so a squad is never short.
inline constexpr int kLargestSquad = 12;

/// Builds a new game's record from the tables, all but List_Present, which needs the language: see SetPresent.
void SetInitData(Player& player, const RecordContext& context);

/// The steps of SetInitData, in order. Each replaces the parts that it builds.
void SetTimeDic(Player& player);
void SetBaseData(Player& player, const std::string& deviceLanguage);
void SetEnchantData(Player& player, Node growth);
void SetProductionData(Player& player, Node growth);
void SetSword(Player& player, Node growth);
void SetLap(Player& player, Node growth);
void SetStage(Player& player);
void SetSol(Player& player, Node dark);
void SetSpirit(Player& player, Node dark);
void SetSkill(Player& player, Node dark);
void SetZerak(Player& player, Node dark);
void SetRelicNor(Player& player, Node relic);
void SetRelicRare(Player& player, Node relic);
void SetMine(Player& player);
void SetStore(Player& player);
void SetAchivement(Player& player, const RecordContext& context);
void SetRune(Player& player, Node relic);

/// Draws today's five quests and notes the time.
void SetDailyNew(Player& player, const RecordContext& context);
/// Adds an untaken present for each that the language table lists beyond those already known.
void SetPresent(Player& player, Node lang);

/// Soldier `number` at level 1, with the values of its class.
Solider NewSoldier(Node dark, int number);
/// Highest number first; equal numbers keep their order.
void SortSoldiers(Player& player);

/// Pieces of a new game that a record from an older version may lack.
OrderedMap<std::string, GrowthStore> NewGrowthPacks();
OrderedMap<std::string, int> NewSoldierCopies(Node dark);
OrderedMap<std::string, Achivement> NewLifetimeQuests(Node quest);
void ResetAmbushTimes(Player& player, int first);

}  // namespace ember
