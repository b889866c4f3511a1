#pragma once

#include <memory>

#include "core/save/record/ArmyRecords.h"
#include "core/save/record/BaseData.h"
#include "core/save/record/ForgeRecords.h"
#include "core/save/record/ProgressRecords.h"
#include "core/time/DateTime.h"

namespace ember {

/// Stands for "not yet" in Player::dic_Time: a deadline that has always passed.
inline constexpr DateTime kNotYet(2019, 9, 1);

/// The save record: everything that the player owns. The game changes it in place.
/// Pieces and soldiers are shared, so that their holders survive re-sorting and removal; a copy of a Player shares them
/// too. Dic_Daily is replaced every day: hold its keys, not its entries.
struct Player {
  Saved<BaseData> baseData;
  SavedMap<Enchant> dic_Enchant;
  SavedMap<Production> dic_Production;
  SavedMap<Sword, int> dic_Sword;
  SavedMap<Carve, int> dic_Carve;
  SavedList<std::shared_ptr<P_Sword>> p_SwordList;
  SavedMap<SavedAmount> dic_Mineral;
  SavedList<Lap> list_LapPro;
  SavedList<Lap> list_LapCom;
  Saved<StageData> stageData;
  SavedList<std::shared_ptr<Solider>> list_Sol;  // highest sol_Grade first
  SavedMap<DateTime> dic_Time;                   // "lastcon" and "save" may be missing
  Saved<Spirit> SpiritData;
  SavedMap<Skill> Dic_skill;
  SavedMap<SavedAmount> Dic_ZerakStone;
  Saved<ember::ZerakBonus> ZerakBonus;
  SavedMap<Zerak> Dic_Zerak;
  SavedMap<Relic> Dic_NorRelic;
  SavedMap<Relic> Dic_RareRelic;
  SavedMap<float> Dic_PlayCool;  // seconds left at the last pause
  SavedMap<int> Dic_Mine;        // levels
  SavedMap<SavedAmount> Dic_Price;
  Saved<Store> P_Store;
  SavedMap<Achivement> Dic_Daily;
  SavedMap<Achivement> Dic_Achivement;
  SavedList<Present> List_Present;
  SavedMap<int> Dic_SolMerge;  // spare copies by soldier class
  SavedList<Rune> List_Rune;

  EMBER_RECORD(Player, baseData, dic_Enchant, dic_Production, dic_Sword, dic_Carve, p_SwordList, dic_Mineral,
               list_LapPro, list_LapCom, stageData, list_Sol, dic_Time, SpiritData, Dic_skill, Dic_ZerakStone,
               ZerakBonus, Dic_Zerak, Dic_NorRelic, Dic_RareRelic, Dic_PlayCool, Dic_Mine, Dic_Price, P_Store,
               Dic_Daily, Dic_Achivement, List_Present, Dic_SolMerge, List_Rune);
};

}  // namespace ember
