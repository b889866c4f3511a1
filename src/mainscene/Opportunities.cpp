/*
 * Answers whether an upgrade, draw, trade, gift or timed dungeon is open to the player at this
 * moment. The functions keep no state and work each answer out from the player's record, the
 * tables and the clock, so a caller has to ask again after a balance or a deadline changes. Prices
 * are tested with the balance as the first figure and the price as the second. CanRaiseZerak tests
 * the best stage itself; CanDrawRareRelic, IsAmbushReady and IsWaitOver do not, so a caller that
 * needs a stage lock must add it.
 */
#include "mainscene/Opportunities.h"

#include <algorithm>

#include "core/Core.h"
#include "mainscene/Unlocks.h"
#include "menus/darkworld/SpiritRules.h"
#include "menus/growth/AmpItem.h"
#include "menus/store/GrowthPackageItem.h"

namespace ember::opportunities {
namespace {

using Lib::CompareTwoFigures;

constexpr std::string_view kSoldierDrawGems = "25", kRuneDrawGems = "20", kCheapestTrade = "1000";
// The first constant is the price with no relic levels, the second what each level adds: at 2
// levels in all, 10 + 20 * 2 = 50.
constexpr int kRelicStonesAtFirst = 10, kRelicStonesPerLevel = 20;
// The gifts' waits are stored under free_0 to free_4.
constexpr int kFreeGiftCount = 5;

template <class Track>
bool CanRaiseAny(std::string_view table, const SavedMap<Track>& tracks, SavedAmount Track::*price) {
  const BaseData& base = player().baseData;
  // Each row names its track by "stat" and its currency by "payment", where anything but "gold"
  // means jem. The search stops at the first track that can be paid for.
  return std::ranges::any_of(tables().json_Growth[table]["contents"], [&](Node row) {
    return CompareTwoFigures(row["payment"].Text() == "gold" ? base.gold : base.jem,
                             tracks.at(row["stat"].Text()).*price);
  });
}

bool IsAnyWaitOver(const std::string& keyPrefix, int count) {
  for (int i = 0; i < count; ++i) {
    // With every ambush cleared, the count may name one more than there is.
    const DateTime* deadline = player().dic_Time.Find(keyPrefix + std::to_string(i));
    // The pointer is tested first because Find gives null for a key that the record lacks. A
    // deadline equal to the present moment is not over yet.
    if (deadline && *deadline < now()) return true;
  }
  return false;
}

}  // namespace

bool CanEnchant() { return CanRaiseAny("enchant", player().dic_Enchant, &Enchant::e_Price); }

bool CanRaiseProduction() { return CanRaiseAny("production", player().dic_Production, &Production::p_Price); }

bool CanAmplify() {
  const Node rows = tables().json_Growth["amplification"]["contents"];
  return std::ranges::any_of(player().dic_Sword, [&](const auto& entry) {
    const auto& [number, sword] = entry;
    // A sword needs level 1 at least and must be below maxlv - 1: with a maxlv of 5, levels 1 to 3
    // pass and level 4 does not.
    if (sword.lv < 1 || sword.lv >= rows[number]["maxlv"].Int() - 1) return false;
    return CompareTwoFigures(player().dic_Mineral.at(AmpItem::GetPaymentType(sword)), sword.price);
  });
}

bool CanResearch() {
  // Being affordable is not enough: a row counts only while it is marked as a current target.
  const auto isAffordableTarget = [](const Lap& row) {
    return row.isCurrentTg && CompareTwoFigures(player().baseData.d_Stone, row.l_Price);
  };
  return std::ranges::any_of(player().list_LapPro, isAffordableTarget) ||
         std::ranges::any_of(player().list_LapCom, isAffordableTarget);
}

bool CanDrawSoldier() {
  // With a free draw left, the jem balance is not looked at.
  return player().baseData.freeChar > 0 || CompareTwoFigures(player().baseData.jem, kSoldierDrawGems);
}

bool CanFeedSpirit() { return CompareTwoFigures(player().baseData.soul, SpiritStepPrice()); }

bool CanRaiseZerak() {
  // Leaves before the stones and zeraks are looked up, so those lookups run only once the stage
  // has been reached.
  if (player().stageData.bestStage < kZerakStage) return false;
  const Node zeraks = tables().json_Dark["zerak"];
  return std::ranges::any_of(zeraks["itemtype"], [&](Node type) {
    return CompareTwoFigures(player().Dic_ZerakStone.at(zeraks[type.Text()]["payment"].Text()),
                             player().Dic_Zerak.at(type.Text()).dv_Price);
  });
}

bool CanDrawRune() { return player().baseData.freeRune > 0 || CompareTwoFigures(player().baseData.jem, kRuneDrawGems); }

bool CanDrawRelic() {
  long long levels = 0;
  // Clipping at zero keeps a negative level from lowering the price: levels -1 and 4 count as 4,
  // which makes 10 + 20 * 4 = 90 stones.
  for (const auto& [key, relic] : player().Dic_NorRelic) levels += std::max(relic.rc_Lv, 0);
  const long long price = kRelicStonesAtFirst + kRelicStonesPerLevel * levels;
  return CompareTwoFigures(player().baseData.p_Stone, std::to_string(price));
}

// This price is stored in the record, whereas CanDrawRelic works its own out from the relic
// levels.
bool CanDrawRareRelic() { return CompareTwoFigures(player().baseData.wing, player().baseData.relicPrice); }

// Looks the key up with at, not with Find as IsAnyWaitOver does, so the caller must pass a key
// that the record holds.
bool IsWaitOver(const std::string& timeKey) { return player().dic_Time.at(timeKey) < now(); }

// With no ambush cleared, ambush_0 alone is asked for; each clear adds one more key.
bool IsAmbushReady() { return IsAnyWaitOver("ambush_", player().stageData.ambushClear + 1); }

bool IsFreeGiftReady() { return IsAnyWaitOver("free_", kFreeGiftCount); }

bool CanTradeMileage() { return CompareTwoFigures(player().baseData.mile, kCheapestTrade); }

bool CanClaimGrowthPack() {
  return std::ranges::any_of(std::array{"sword", "spirit", "stage"}, GrowthPackageItem::CanClaim);
}

}  // namespace ember::opportunities
