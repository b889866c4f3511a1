/*
 * Lists what the bot could buy next, each wish with its currency, price, worth, place, control and
 * steps. Worth is roughly the share by which a purchase raises a figure such as attack or health,
 * so that wishes from different menus can be compared; what has no such effect gets one of the
 * fixed worths. The helpers read the record and the tables and append to one vector. Nothing here
 * taps or pays; CanAfford tells separately whether the balance covers a wish.
 */
#include "bot/Wishes.h"

#include <algorithm>

#include "battle/LevelManager.h"
#include "core/Core.h"
#include "economy/StatManager.h"
#include "economy/rows/Lab.h"
#include "mainscene/Unlocks.h"
#include "menus/growth/Carving.h"
#include "menus/growth/EnchantRules.h"

namespace ember {
namespace {

using Lib::ToDouble;
using Wishes = std::vector<Wish>;

// The worth of what does not act on the fight at once.
constexpr double kSmall = 0.005, kFair = 0.02, kUrgent = 1;
// The prices of these draws are fixed here, not read from the record or the tables, so they have
// to follow what the game charges.
constexpr double kRelicPrice = 100, kSoldierBatchPrice = 250, kRuneBatchPrice = 550, kRunePrice = 50;
constexpr int kWardStoneTrade = 5;
constexpr int kLevelsPerMineral = 10;
/// The fixed missions ask for these levels of the rack and the board, and of the automatic actions.
constexpr int kAskedRoom = 3, kAskedAutomation = 2;
constexpr int kRuneMission = 14;

// A rate of zero gives 1, and one equal to Lib::kFullRate gives 2.
double Factor(const std::string& rate) { return 1 + ToDouble(rate) / Lib::kFullRate; }
// The row counts from 0: row 3 of "enchant" gives "enchant/3/buy".
std::string Buy(const std::string& list, int row) { return list + "/" + std::to_string(row) + "/buy"; }
const Enchant& EnchantOf(std::string_view stat) { return player().dic_Enchant.at(stat); }
int SquadSize() { return Lib::ToInt(player().dic_Production.at("SOLDIER").p_Val); }

/// The numbers of the swords that arm the squad.
std::vector<int> SquadSwords() {
  // Swords 2, 5 and 3 with a squad of two give 5 and 3. A squad larger than the number of pieces
  // is filled up with sword 0.
  std::vector<int> swords;
  for (const auto& piece : player().p_SwordList) swords.push_back(piece->swNum);
  std::ranges::sort(swords, std::greater());
  swords.resize(SquadSize());
  return swords;
}

/// Of the whole squad, before any percentage.
double SquadAttack() {
  // Each member brings 1 plus the flat POWER value, and the swords add theirs: two members with a
  // value of 4 and swords of 30 and 20 make 2 * 5 + 50 = 60.
  double attack = SquadSize() * (1 + ToDouble(EnchantOf("POWER").e_Val));
  for (const int sword : SquadSwords()) attack += ToDouble(player().dic_Sword.at(sword).power);
  return attack;
}

// Most branches divide the gain by the present total, so the same gain is worth less as the total
// grows. A flat gain of 1 for a squad of two with an attack of 60 is worth 2 / 60, about 0.033. A
// rate of 0.1 on top of a factor of 2 is worth 0.05.
double EnchantWorth(const std::string& stat, double gain) {
  const double value = ToDouble(EnchantOf(stat).e_Val), rate = gain / Lib::kFullRate;
  const double chance = stats().GetCriticalRatio(), extra = Factor(stats().GetCriPowerPer()) - 1;
  if (stat == "POWER") return gain * SquadSize() / SquadAttack();
  if (stat == "HP") return gain / (value + ToDouble(player().baseData.hp));
  if (stat == "GOLD") return gain / (value + player().stageData.bestStage);
  if (stat == "POWER_PER") return rate / Factor(stats().GetPowerPercent());
  if (stat == "HP_PER") return rate / Factor(stats().GetHpPer());
  if (stat == "GOLD_PER") return rate / Factor(stats().GetGoldPer());
  if (stat == "SOUL") return 4 * kFair * gain / value;
  // Either half of a critical hit is worthless without the other, so each counts on a little of it.
  if (stat.starts_with("CRITICALPOWER")) return rate * std::max(chance, 0.05) / (1 + chance * extra);
  // The average hit is 1 + chance * extra, so raising the chance by the rate adds rate * extra. At
  // a chance of 0.2, an extra of 1 and a rate of 0.01 that is 0.01 / 1.2, about 0.008. Any stat
  // not named above ends up here as well.
  return rate * std::max(extra, 0.5) / (1 + chance * extra);
}

void WishForEnchantments(Wishes& wishes) {
  for (int i = 0; const Node row : tables().json_Growth["enchant"]["contents"]) {
    // The index goes up before any row is skipped, because the control's path needs the row's
    // position in the table.
    const std::string control = Buy("enchant", i++), &stat = row["stat"].Text();
    const Enchant& track = EnchantOf(stat);
    if (track.e_Lv >= row["maxlv"].Int()) continue;
    // The gain is that of the next level alone.
    const double worth = EnchantWorth(stat, ToDouble(NextEnchantValue(row, track)) - ToDouble(track.e_Val));
    wishes.push_back({row["payment"].Text(), ToDouble(track.e_Price), worth, {"growth", "enchant"}, control});
  }
}

// With a squad of four, SOLDIER is worth 2.0 / 4 = 0.5. The order of the tests matters: a track
// below the asked room returns before its value is looked at.
double WorkshopWorth(const std::string& stat, const Production& track) {
  if (stat == "SOLDIER") return 2.0 / SquadSize();
  if (stat.starts_with("AUTO")) return track.p_Lv < kAskedAutomation ? kUrgent : kSmall;
  if (stat == "MAKETIME") return kFair;
  if (track.p_Lv < kAskedRoom) return kFair;
  if (stat == "GETMAX") return kSmall;
  // One piece of every sword up to the best would fill the board for good.
  return Lib::ToInt(track.p_Val) <= data().BestSwordNum() + kAskedRoom ? 4 * kFair : kSmall;
}

void WishForWorkshop(Wishes& wishes) {
  for (int i = 0; const Node row : tables().json_Growth["production"]["contents"]) {
    const std::string control = Buy("production", i++), &stat = row["stat"].Text();
    const Production& track = player().dic_Production.at(stat);
    if (track.p_Lv >= row["maxlv"].Int()) continue;
    wishes.push_back({row["payment"].Text(),
                      ToDouble(track.p_Price),
                      WorkshopWorth(stat, track),
                      {"growth", "production"},
                      control});
  }
}

void WishForSwords(Wishes& wishes) {
  const double attack = SquadAttack();
  for (const int number : SquadSwords()) {
    const Node row = tables().json_Growth["amplification"]["contents"][number];
    const Sword& sword = player().dic_Sword.at(number);
    if (sword.lv >= row["maxlv"].Int() - 1) continue;
    // Levels 1 to 10 are paid in mineral_0, 11 to 20 in mineral_1 and so on. One level counts as a
    // tenth of the row's val, set against the attack of the whole squad.
    wishes.push_back({"mineral_" + std::to_string((sword.lv - 1) / kLevelsPerMineral),
                      ToDouble(sword.price),
                      row["val"].Double() / kLevelsPerMineral / attack,
                      {"growth", "amplification"},
                      Buy("amplification", number)});
  }
  // The swords are sorted downwards, so the front one is the best on the board. This needs a squad
  // of at least one.
  if (const int best = SquadSwords().front(); !IsCarved(player().dic_Carve.at(best))) {
    wishes.push_back({"jem", ToDouble(kCarvePrice), kFair / SquadSize(), {"growth", "carve"}, Buy("carve", best)});
  }
}

// One index picks the entry in the record, its row in the table and the sword number to compare
// with, so the three must stay in step. An entry at or beyond the best sword is left out.
void WishForStudy(Wishes& wishes, Lab lab, const char* table, const std::string& control, double worth) {
  const int index = CurrentEntry(lab).value();
  const Lap& entry = LabEntries(lab)[index];
  const bool isAtTop = entry.l_Lv >= tables().json_Growth["lab"][table]["contents"][index]["maxlv"].Int();
  if (isAtTop || index >= data().BestSwordNum()) return;
  wishes.push_back({"dstone", ToDouble(entry.l_Price), worth, {"growth", "lab"}, control});
}

void WishForDarkWorld(Wishes& wishes) {
  const Player& record = player();
  // The spirit is wished for at every stage, while the zeraks wait for theirs.
  wishes.push_back({"soul", ToDouble(record.SpiritData.sp_Price), kFair, {"darkworld", "spirit"}, "spirit_btn"});
  if (record.stageData.bestStage < kZerakStage) return;
  const Node zeraks = tables().json_Dark["zerak"];
  for (int i = 0; const Node type : zeraks["itemtype"]) {
    const std::string control = Buy("zerak", i++);
    const Node row = zeraks[type.Text()];
    const Zerak& zerak = record.Dic_Zerak.at(type.Text());
    if (zerak.dv_Lv >= row["maxlv"].Int()) continue;
    wishes.push_back({row["payment"].Text(), ToDouble(zerak.dv_Price), kFair, {"darkworld", "zerak"}, control});
  }
}

/// The share of the relics that a draw can still raise.
double RoomOf(const OrderedMap<std::string, Relic>& relics, Node section) {
  // The relic's key must be in the table's section too. With 3 of 12 relics below their top level,
  // the share is 0.25.
  const auto hasRoom = [&](const auto& entry) { return entry.second.rc_Lv < section[entry.first]["maxlv"].Int(); };
  return static_cast<double>(std::ranges::count_if(relics, hasRoom)) / relics.Count();
}

void WishForDraws(Wishes& wishes) {
  const Player& record = player();
  const Node relics = tables().json_Relic;
  // Worth shrinks as relics reach their top and as the power bonus grows: half the relics open and
  // a factor of 2 give 0.02 * 0.5 / 2 = 0.005.
  const double relic = kFair * RoomOf(record.Dic_NorRelic, relics["normal"]) / Factor(stats().GetPowerPercent());
  wishes.push_back({"jem", kRelicPrice, relic, {"relic", "normal"}, "board_btn"});
  if (record.stageData.bestStage >= kRareRelicStage && RoomOf(record.Dic_RareRelic, relics["rare"]) > 0) {
    wishes.push_back({"wing", ToDouble(record.baseData.relicPrice), kFair, {"relic", "rare"}, "board_btn"});
  }
  // A better grade takes ever more cards.
  const double runes = ToDouble(record.baseData.runeCounter),
               soldiers = ToDouble(record.baseData.rulletCounter) - runes;
  // A batch of soldiers is worth 2 / 12, about 0.17, before the first card and half of that after
  // twelve; runes start at 0.25.
  wishes.push_back({"jem", kSoldierBatchPrice, 2 / (12 + soldiers), {"darkworld", "army"}, "batch", Wish::Steps::Draw});
  wishes.push_back({"jem", kRuneBatchPrice, 3 / (12 + runes), {"relic", "rune"}, "batch", Wish::Steps::Draw});
  // A single rune is urgent only during its mission, when none has been drawn and no free one is
  // left.
  if (record.baseData.missionTutoIndex == kRuneMission && runes + record.baseData.freeRune == 0) {
    wishes.push_back({"jem", kRunePrice, kUrgent, {"relic", "rune"}, "one", Wish::Steps::Draw});
  }
}

void WishForRest(Wishes& wishes, int wonFloor) {
  const int floor = player().stageData.prisonStage.pr_Floor;
  const bool isTop = floor >= tables().json_Dungeon["prison"]["hp"].Count();
  // The prison is left out once its floor is past the won one, when no floor remains, or during a
  // stage of another type.
  if (floor <= wonFloor && !isTop && level().stageType == STAGETYPE::NOR) {
    const double price = ToDouble(player().Dic_Price.at("prison"));
    wishes.push_back({"gold", price, kFair, {"dungeon", "prison"}, "board_btn", Wish::Steps::TapAndAgree});
  }
  const Node trade = tables().json_Store["mileage"]["mileage_" + std::to_string(kWardStoneTrade)];
  wishes.push_back({"mile",
                    trade["price"].Double(),
                    kFair,
                    {"store", "mileage"},
                    Buy("mileage", kWardStoneTrade),
                    Wish::Steps::TapAndAgree});
}

}  // namespace

// The list is in no order of worth, and holds wishes that cannot be paid for yet.
std::vector<Wish> ListWishes(int wonFloor) {
  Wishes wishes;
  WishForEnchantments(wishes);
  WishForWorkshop(wishes);
  WishForSwords(wishes);
  WishForStudy(wishes, Lab::Production, "labproduct", "lab/forging/buy", kFair);
  WishForStudy(wishes, Lab::Compose, "labcompose", "lab/merging/buy", kSmall);
  WishForDarkWorld(wishes);
  WishForDraws(wishes);
  WishForRest(wishes, wonFloor);
  return wishes;
}

bool CanAfford(const Wish& wish) {
  // The currency is sought among the minerals, then among the zerak stones; one found in neither
  // is left to data(), which takes the price as text. A balance equal to the price is enough for
  // the first two.
  const SavedAmount* balance = player().dic_Mineral.Find(wish.currency);
  if (!balance) balance = player().Dic_ZerakStone.Find(wish.currency);
  return balance ? ToDouble(*balance) >= wish.price : data().PossibleToPay(wish.currency, Lib::NumberText(wish.price));
}

}  // namespace ember
