/*
 * Builds a new game's record part by part from the tables. SetInitData runs the Set functions one
 * after another, and each of them resets or replaces its own part of the player. The New functions
 * return a single piece by value, so that updating a loaded record can use the same pieces as a
 * new game. Two parts share dic_Time: SetTimeDic clears and fills it, and SetDailyNew later adds
 * the time of the draw.
 */
#include "core/save/NewGame.h"

#include <algorithm>

namespace ember {
namespace {

constexpr int kFirstPackageCount = 8;
constexpr int kDailyQuestsDrawn = 5;
constexpr int kDailyQuestKinds = 8;
constexpr int kMarkedPanelCount = 6;
constexpr int kRulletTextCount = 8;
constexpr int kHeroRuns = 3;
constexpr int kAngelRuns = 2;

/// Sets `prefix` followed by each number from `first` up to, but without, `end`.
void SetNumbered(auto& map, const std::string& prefix, int first, int end, const auto& value) {
  for (int number = first; number < end; ++number) map.Set(prefix + std::to_string(number), value);
}

CheckedVector<SavedAmount> TwoZeros() { return {"0", "0"}; }

template <class Track>
OrderedMap<std::string, Track> NewTracks(Node rows) {
  OrderedMap<std::string, Track> tracks;
  // Enchant and Production are both filled from these three values by position, so their first
  // three members must keep the same order.
  for (const Node row : rows) tracks.Set(row["stat"].Text(), {0, row["price"].Text(), row["val"].Text()});
  return tracks;
}

CheckedVector<Lap> NewLab(Node rows) {
  CheckedVector<Lap> lab;
  // `lab.empty()` is read before the lap is added, so the first lap alone becomes the current one.
  for (const Node row : rows) lab.push_back({.l_Val = "0", .l_Price = row["price"].Text(), .isCurrentTg = lab.empty()});
  return lab;
}

OrderedMap<std::string, Relic> NewRelics(Node section) {
  OrderedMap<std::string, Relic> relics;
  for (const Node type : section["type"]) {
    const Node stats = section[type.Text()]["stat"];
    // Level 0 goes with two zero values, which is also what RecomputeRelics works out for that
    // level.
    relics.Set(type.Text(), {0, CheckedVector<SavedText>{stats[0].Text(), stats[1].Text()}, TwoZeros()});
  }
  return relics;
}

Achivement NewQuest(Node row) {
  return {.curVal = "0", .targetVal = row["val"].Text(), .rewardVal = row["reward"].Text()};
}

}  // namespace

void SetInitData(Player& player, const RecordContext& context) {
  const RecordTables& tables = context.tables;
  // Must run before SetAchivement, whose daily draw stores a time in the same map; run later, this
  // step would wipe it.
  SetTimeDic(player);
  SetBaseData(player, context.deviceLanguage);
  SetEnchantData(player, tables.growth);
  SetProductionData(player, tables.growth);
  SetSword(player, tables.growth);
  SetLap(player, tables.growth);
  SetStage(player);
  SetSol(player, tables.dark);
  SetSpirit(player, tables.dark);
  SetSkill(player, tables.dark);
  SetZerak(player, tables.dark);
  SetRelicNor(player, tables.relic);
  SetRelicRare(player, tables.relic);
  SetMine(player);
  SetStore(player);
  SetAchivement(player, context);
  SetRune(player, tables.relic);
}

void SetTimeDic(Player& player) {
  auto& times = player.dic_Time.Reset();
  for (const char* key : {"rullet", "chulcheck", "hero", "angel", "prison", "pack_2", "pack_3", "pack_4"}) {
    times.Set(key, kNotYet);
  }
  SetNumbered(times, "free_", 0, kFreeGiftCount, kNotYet);
  times.Set("attendance", kNotYet);
  // From 0 this covers the whole range, ambush_0 to ambush_26, while a loaded record may need just
  // the later ones.
  ResetAmbushTimes(player, 0);
  SetNumbered(player.Dic_PlayCool.Reset(), "mine_", 0, kMineCount, 0.0F);
  player.Dic_PlayCool.Set("automining", 0);
}

void SetBaseData(Player& player, const std::string& deviceLanguage) {
  BaseData& base = player.baseData.Reset();
  // Amounts are text, and an empty text is not the number zero, so each one is given "0"
  // explicitly. SetNewData does the same for three of them when a loaded record has them empty.
  for (SavedAmount* amount : {&base.gold,           &base.jem,
                              &base.d_Stone,        &base.wing,
                              &base.soul,           &base.p_Stone,
                              &base.composeCounter, &base.miningCounter,
                              &base.newSwCounter,   &base.rulletCounter,
                              &base.solDeadCounter, &base.ambushCounter,
                              &base.newSolcounter,  &base.prisoncounter,
                              &base.heroCounter,    &base.angelCounter,
                              &base.mile,           &base.bestMeterScore,
                              &base.gachaTicket,    &base.runeCounter}) {
    *amount = "0";
  }
  base.hp = "10";
  base.power = "1";
  base.criPower = "0";
  base.relicPrice = "10";
  base.atkSpeed = base.moveSpeed = 1;
  base.isBgmOn = base.isEffectOn = base.isPrologue = base.isFirstIn = true;
  base.selLang = deviceLanguage;
  base.rulletArr.assign(kRulletTextCount, "");
  // The zero belongs to the prefix, so the keys run from pack_01 to pack_08. A number of two
  // digits would give pack_010.
  SetNumbered(base.dicPack, "pack_0", 1, kFirstPackageCount + 1, false);
  base.dicGrowthPack = NewGrowthPacks();
  base.dailyNum = -1;

  SetNumbered(player.dic_Mineral.Reset(), "mineral_", 0, kMineralCount, "0");
  player.Dic_Price.Reset().Set("prison", "50000");
  player.p_SwordList.Reset();
}

void SetEnchantData(Player& player, Node growth) {
  player.dic_Enchant = NewTracks<Enchant>(growth["enchant"]["contents"]);
}

void SetProductionData(Player& player, Node growth) {
  player.dic_Production = NewTracks<Production>(growth["production"]["contents"]);
}

void SetSword(Player& player, Node growth) {
  auto& swords = player.dic_Sword.Reset();
  auto& carves = player.dic_Carve.Reset();
  for (const Node row : growth["amplification"]["contents"]) {
    // The count before insertion serves as the key, so swords are numbered 0, 1, 2 in table order.
    // Sword 0 alone starts at level 1; the others start at 0.
    const int number = swords.Count();
    swords.Set(number, {.power = row["val"].Text(), .lv = number == 0 ? 1 : 0, .price = row["price"].Text()});
    // Each sword gets a carve under the same number. AddNewContent relies on the two maps having
    // equal counts before it extends the carves.
    carves.Set(number, {"none", "", "0"});
  }
}

void SetLap(Player& player, Node growth) {
  player.list_LapPro = NewLab(growth["lab"]["labproduct"]["contents"]);
  player.list_LapCom = NewLab(growth["lab"]["labcompose"]["contents"]);
}

void SetStage(Player& player) {
  // Assigning a whole new StageData also returns the members that are not named here to their
  // defaults.
  player.stageData = StageData{.bestStage = 1,
                               .curStage = 1,
                               .ambushStage = 1,
                               .prisonStage = Prison{.pr_Floor = 1},
                               .hero_R_Count = kHeroRuns,
                               .angel_R_Count = kAngelRuns,
                               .newObjArr = std::vector<bool>(kMarkedPanelCount)};
}

void SetSol(Player& player, Node dark) {
  // Gives every class in the table a count of 0, so that the copies of any of them can be found by
  // name later.
  player.Dic_SolMerge = NewSoldierCopies(dark);
  player.list_Sol.Reset().push_back(std::make_shared<Solider>(NewSoldier(dark, 0)));
}

void SetSpirit(Player& player, Node dark) {
  const Node contents = dark["spirit"]["spritcontents"];
  // The values are told apart by position alone: spower, then power, then hp.
  const Node values = contents["val"];
  player.SpiritData = Spirit{.sp_Spower = values[0].Text(),
                             .sp_Power = values[1].Text(),
                             .sp_Hp = values[2].Text(),
                             .sp_Price = contents["price"].Text()};
}

void SetSkill(Player& player, Node dark) {
  const Node spirit = dark["spirit"];
  auto& skills = player.Dic_skill.Reset();
  // The table supplies only the value; the skill's other members keep their defaults.
  for (const Node type : spirit["skilltype"]) skills.Set(type.Text(), {.sk_Val = spirit[type.Text()]["val"].Text()});
}

void SetZerak(Player& player, Node dark) {
  auto& stones = player.Dic_ZerakStone.Reset();
  // The names must match kZerakStones in the wallet, which looks a stone up here when it credits
  // one. The order differs between the two lists, and nothing in the lookup depends on it.
  for (const char* stone : {"bluestone", "redstone", "purflestone", "yellowstone", "pinkstone"}) stones.Set(stone, "0");
  player.ZerakBonus = ZerakBonus{.db_Val = TwoZeros()};
  const Node table = dark["zerak"];
  auto& zeraks = player.Dic_Zerak.Reset();
  for (const Node type : table["itemtype"]) {
    zeraks.Set(type.Text(), {.dv_Val = "0", .dv_Price = table[type.Text()]["price"].Text()});
  }
}

void SetRelicNor(Player& player, Node relic) { player.Dic_NorRelic = NewRelics(relic["normal"]); }

void SetRelicRare(Player& player, Node relic) { player.Dic_RareRelic = NewRelics(relic["rare"]); }

void SetMine(Player& player) {
  SetNumbered(player.Dic_Mine.Reset(), "mine_", 0, kMineCount, 0);
  // The entry exists because the line above has just set mine_0 to mine_6 to 0. The first mine is
  // then raised to 1.
  player.Dic_Mine.at("mine_0") = 1;
}

void SetStore(Player& player) { player.P_Store.Reset(); }

void SetAchivement(Player& player, const RecordContext& context) {
  // Lifetime quests are all taken from the table, whereas the daily ones below are a draw.
  player.Dic_Achivement = NewLifetimeQuests(context.tables.quest);
  SetDailyNew(player, context);
}

void SetRune(Player& player, Node relic) {
  const Node table = relic["rune"];
  // The runes follow the order of the table's Grade list. SetNewData calls this too, for a record
  // that has no rune list at all.
  auto& runes = player.List_Rune.Reset();
  for (const Node grade : table["Grade"]) {
    const Node row = table[grade.Text()];
    runes.push_back({.grade = grade.Text(),
                     .power = row["power"].Text(),
                     .hp = row["hp"].Text(),
                     .atkspeed = row["atkspeed"].Float(),
                     .movespeed = row["movespeed"].Float()});
  }
}

void SetDailyNew(Player& player, const RecordContext& context) {
  const Node table = context.tables.quest["daily"];
  auto& quests = player.Dic_Daily.Reset();
  // The numbers must be distinct, because quests are keyed by type: a repeated type would share
  // one entry and leave fewer than five. Each number is a position in the table's type list.
  for (const int drawn : context.drawDistinct(kDailyQuestsDrawn, 0, kDailyQuestKinds)) {
    const std::string& type = table["type"][drawn].Text();
    quests.Set(type, NewQuest(table[type]));
  }
  // Comes after the loop, so a table row that throws leaves the earlier time standing.
  player.dic_Time.Set("daily", context.now);
}

void SetPresent(Player& player, Node lang) {
  CheckedVector<Present> presents = player.List_Present;
  // The list can grow but not shrink: 7 saved presents become 10 for a table of 10, and stay 7 for
  // a table of 5, so what is known about them is kept.
  presents.resize(std::max(presents.Count(), lang["present"]["reward"].Count()));
  player.List_Present = std::move(presents);
}

Solider NewSoldier(Node dark, int number) {
  // A soldier's number leads to its class, and the class to its row, so soldiers of one class
  // share their values.
  const std::string& soldierClass = dark["army"]["gradebynum"][number].Text();
  const Node row = dark["army"][soldierClass];
  // The table gives move speed in hundredths, so 150 becomes 1.5, while attack speed stays as
  // text. The lock is not set here, which is why FoldSoldier carries it over by hand.
  return {.sol_HpPer = row["hp"].Text(),
          .sol_Class = soldierClass,
          .sol_AtkSpeed = row["atkspeed"].Text(),
          .sol_MoveSpeed = row["movespeed"].Float() / 100,
          .sol_Lv = 1,
          .sol_Grade = number,
          .sol_NumberOfCall = number == 0 ? kLargestSquad : 1,
          .sol_Power = row["power"].Text()};
}

void SortSoldiers(Player& player) {
  // Only the shared pointers change places, so a soldier held elsewhere stays the same object.
  std::ranges::stable_sort(player.list_Sol, std::greater(), [](const auto& soldier) { return soldier->sol_Grade; });
}

OrderedMap<std::string, GrowthStore> NewGrowthPacks() {
  OrderedMap<std::string, GrowthStore> packs;
  for (const char* name : {"sword", "spirit", "stage"}) packs.Set(name, {});
  return packs;
}

OrderedMap<std::string, int> NewSoldierCopies(Node dark) {
  OrderedMap<std::string, int> copies;
  // FoldSoldier finds its count with `at`, so each class that a soldier can have needs an entry
  // here, even at 0.
  for (const Node grade : dark["army"]["Grade"]) copies.Set(grade.Text(), 0);
  return copies;
}

OrderedMap<std::string, Achivement> NewLifetimeQuests(Node quest) {
  const Node table = quest["achivement"];
  OrderedMap<std::string, Achivement> quests;
  // The type is both the quest's key in the record and the name of its row in the table.
  // AddNewRows later uses those keys to tell which quests a saved record lacks.
  for (const Node type : table["type"]) quests.Set(type.Text(), NewQuest(table[type.Text()]));
  return quests;
}

void ResetAmbushTimes(Player& player, int first) {
  // Overwrites the times from `first` on and leaves those before it untouched. The map is not
  // cleared here, so SetTimeDic does that beforehand.
  SetNumbered(player.dic_Time, "ambush_", first, kAmbushCount, kNotYet);
}

}  // namespace ember
