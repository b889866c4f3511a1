// The test behind each tab's flag: can the player do something there right now?

#include <algorithm>

#include "core/Core.h"
#include "core/save/NewGame.h"
#include "mainscene/InfoManger.h"
#include "mainscene/Unlocks.h"
#include "menus/darkworld/SpiritRules.h"
#include "menus/growth/AmpItem.h"
#include "menus/store/GrowthPackageItem.h"

namespace ember {
namespace {

using Lib::CompareTwoFigures;

// The balances from which a tab is marked.
constexpr std::string_view kArmyMarkGems = "25", kRuneMarkGems = "20", kMileageMark = "1000";
// The relic price in p_Stone: 10 while the levels add up to 0, and 70 at a sum of 3 (10 + 20 * 3).
constexpr int kRelicStonesAtFirst = 10, kRelicStonesPerLevel = 20;

bool HasReached(int stage) { return player().stageData.bestStage >= stage; }

template <class Track>
bool CanRaiseAny(std::string_view table, const SavedMap<Track>& tracks, SavedAmount Track::*price) {
  // The table's rows decide which tracks are asked and in which currency; a payment other than
  // "gold" is taken as jem. The member pointer names the price field, so one template serves both
  // Enchant and Production.
  const BaseData& base = player().baseData;
  return std::ranges::any_of(tables().json_Growth[table]["contents"], [&](Node row) {
    return CompareTwoFigures(row["payment"].Text() == "gold" ? base.gold : base.jem,
                             tracks.at(row["stat"].Text()).*price);
  });
}

long long GetRelicNumber() {
  long long levels = 0;
  // A level below zero counts as zero, so levels of -1, 2 and 3 add up to 5.
  for (const auto& [key, relic] : player().Dic_NorRelic) levels += std::max(relic.rc_Lv, 0);
  return levels;
}

/// False for a key that the record lacks: with every ambush cleared, the next one is asked for too.
bool IsWaitOver(const std::string& timeKey) {
  const DateTime* deadline = player().dic_Time.Find(timeKey);
  // The comparison is strict: a wait that ends at this very instant still counts as running.
  return deadline && *deadline < now();
}

bool IsAnyWaitOver(const std::string& keyPrefix, int count) {
  // Asks for the keys from prefix 0 up to prefix count - 1; a count of 0 gives false.
  for (int i = 0; i < count; ++i) {
    if (IsWaitOver(keyPrefix + std::to_string(i))) return true;
  }
  return false;
}

}  // namespace

void InfoManger::CheckEnchant() { isEnchantFlag = CanRaiseAny("enchant", player().dic_Enchant, &Enchant::e_Price); }

void InfoManger::CheckPro() { isProFlag = CanRaiseAny("production", player().dic_Production, &Production::p_Price); }

void InfoManger::CheckAm() {
  const Node rows = tables().json_Growth["amplification"]["contents"];
  isAmplFlag = std::ranges::any_of(player().dic_Sword, [&](const auto& entry) {
    const auto& [number, sword] = entry;
    // Passes over swords below level 1 and those at the end of their track. With a maxlv of 10,
    // levels 1 to 8 can be marked and level 9 cannot.
    if (sword.lv < 1 || sword.lv >= rows[number]["maxlv"].Int() - 1) return false;
    // Swords do not share one balance: the sword itself decides which mineral pays for it.
    return CompareTwoFigures(player().dic_Mineral.at(AmpItem::GetPaymentType(sword)), sword.price);
  });
}

void InfoManger::CheckLap() {
  const auto isAffordableTarget = [](const Lap& row) {
    return row.isCurrentTg && CompareTwoFigures(player().baseData.d_Stone, row.l_Price);
  };
  // Both lists are searched for a row that is a current target and that d_Stone can pay for. One
  // such row in either list is enough.
  isLapFlag = std::ranges::any_of(player().list_LapPro, isAffordableTarget) ||
              std::ranges::any_of(player().list_LapCom, isAffordableTarget);
}

void InfoManger::CheckArmy() {
  // A free draw marks the tab whatever the jem balance is.
  isArmyFlag = player().baseData.freeChar > 0 || CompareTwoFigures(player().baseData.jem, kArmyMarkGems);
}

void InfoManger::CheckSpirit() { isSpiritFlag = CompareTwoFigures(player().baseData.soul, SpiritStepPrice()); }

void InfoManger::CheckZerak() {
  const Node zeraks = tables().json_Dark["zerak"];
  // The stage test is part of the value, so below kZerakStage the flag is written as false and the
  // stones are not looked up.
  isZerakFlag = HasReached(kZerakStage) && std::ranges::any_of(zeraks["itemtype"], [&](Node type) {
                  // Each name in "itemtype" leads to a row of its own, whose "payment" names the
                  // stone balance to hold against that zerak's price.
                  return CompareTwoFigures(player().Dic_ZerakStone.at(zeraks[type.Text()]["payment"].Text()),
                                           player().Dic_Zerak.at(type.Text()).dv_Price);
                });
}

void InfoManger::CheckRune() {
  isRuneFlag = player().baseData.freeRune > 0 || CompareTwoFigures(player().baseData.jem, kRuneMarkGems);
}

void InfoManger::CheckRelic() {
  // Relics at levels 1, 0 and 4 give 10 + 20 * 5 = 110 stones. The sum is turned into text because
  // CompareTwoFigures is given balances and prices as text.
  const long long stones = kRelicStonesAtFirst + kRelicStonesPerLevel * GetRelicNumber();
  isRelicFlag = CompareTwoFigures(player().baseData.p_Stone, std::to_string(stones));
}

void InfoManger::CheckZerakRelic() {
  const BaseData& base = player().baseData;
  // Below the stage the flag is not written at all and keeps its value, which starts as false. The
  // ambush, prison, hero and angel checks do the same, unlike CheckZerak.
  if (HasReached(kRareRelicStage)) isZerakRelicFlag = CompareTwoFigures(base.wing, base.relicPrice);
}

void InfoManger::CheckAmbush() {
  // The + 1 takes in the ambush after the last cleared one: with 2 cleared, the keys ambush_0 to
  // ambush_2 are asked for.
  if (HasReached(kAmbushStage)) isAmbushFlag = IsAnyWaitOver("ambush_", player().stageData.ambushClear + 1);
}

void InfoManger::CheckPrison() {
  if (HasReached(kPrisonStage)) isPrisonFlag = IsWaitOver("prison");
}

void InfoManger::CheckHero() {
  if (HasReached(kHeroStage)) isHeroFlag = IsWaitOver("hero");
}

void InfoManger::CheckAngel() {
  if (HasReached(kAngelStage)) isAngelFlag = IsWaitOver("angel");
}

void InfoManger::CheckFree() { isFreeFlag = IsAnyWaitOver("free_", kFreeGiftCount); }

void InfoManger::CheckMile() { isMileFlag = CompareTwoFigures(player().baseData.mile, kMileageMark); }

void InfoManger::CheckGrowth() {
  // One claimable pack of the three is enough to mark the tab.
  isGrowthFlag = std::ranges::any_of(std::array{"sword", "spirit", "stage"}, GrowthPackageItem::CanClaim);
}

}  // namespace ember
