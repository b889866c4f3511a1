/*
 * Makes saves of games that look played, by raising a new game's record in proportion to a
 * Progress. WriteSampleSave runs a new game in a Driver of its own, copies the record, lets the
 * edit change the copy and writes it to the caller's data directory. The sample edits end in
 * Advance, which runs one step for each area of the record. The steps read the game's tables, so
 * they need that Driver alive, and the board is filled from the production values that an earlier
 * step has set.
 */
#include "harness/SampleSaves.h"

#include <algorithm>
#include <filesystem>

#include "core/Core.h"
#include "core/Settings.h"
#include "core/save/NewGame.h"
#include "core/save/RecordJson.h"
#include "core/save/SaveFile.h"
#include "engine/widgets/Grid.h"
#include "harness/Driver.h"
#include "menus/growth/EnchantRules.h"

namespace ember {
namespace {

/// How far a sample has come.
struct Progress {
  /// Of the way to just below the top of whatever has one.
  float share;
  // Taken as it stands, as is the enchant level below; `share` does not scale either.
  int stage;
  int basicEnchantLevel;
  const char* gold;
  /// Of every other currency.
  const char* purse;

  // Rounds down, and stays below `top` even at a full share: for a top of 50, a share of 1 gives
  // 49 and 0.35 gives 17. A caller that wants the top itself within reach passes one more.
  int Of(int top) const { return static_cast<int>(share * static_cast<float>(top - 1)); }
};

constexpr int kLevelsPerMineral = 10;
/// A mine opens the next at level 30, and has 50.
constexpr int kOpeningMineLevel = 30, kFurtherMineLevels = 20;

// Amounts are decimal text, since they can grow far past what an integer holds.
std::string Times(Node amount, int times) { return Lib::TimesBiginteger(amount.Text(), std::to_string(times)); }

void FillPurses(Player& save, const Progress& progress) {
  BaseData& base = save.baseData;
  base.gold = progress.gold;
  base.jem = base.soul = base.d_Stone = base.p_Stone = base.wing = base.mile = progress.purse;
  for (auto& [name, amount] : save.dic_Mineral) amount = progress.purse;
  for (auto& [name, amount] : save.Dic_ZerakStone) amount = progress.purse;
}

void ClearStages(Player& save, const Progress& progress) {
  const Node dungeons = tables().json_Dungeon;
  StageData& stages = save.stageData;
  stages.bestStage = stages.curStage = progress.stage;
  // One less than the count, because the next line adds 1: at a full share the current ambush is
  // then kAmbushCount - 1.
  stages.ambushClear = progress.Of(kAmbushCount - 1);
  stages.ambushStage = stages.ambushClear + 1;
  stages.prisonStage.pr_Floor = progress.Of(dungeons["prison"]["hp"].Count());
  save.baseData.dragonClear = progress.share < 1 ? 0 : progress.Of(dungeons["dragon"]["reward"].Count());
  // The added 1 lets a full share reach all kMineCount mines. Each then stands at 30 + 19 = 49; a
  // share of 0.35 gives 30 + 6 = 36.
  for (int mine = 0; mine < progress.Of(kMineCount + 1); ++mine) {
    save.Dic_Mine.at("mine_" + std::to_string(mine)) = kOpeningMineLevel + progress.Of(kFurtherMineLevels);
  }
}

void RaiseGrowth(Player& save, const Progress& progress) {
  const Node growth = tables().json_Growth;
  for (const Node row : growth["enchant"]["contents"]) {
    const std::string& stat = row["stat"].Text();
    Enchant& track = save.dic_Enchant.at(stat);
    // Raised one level at a time, because each value and price is worked out from the one before.
    // A track that is already at its level is left alone.
    while (track.e_Lv < (IsBasicEnchant(stat) ? progress.basicEnchantLevel : progress.Of(row["maxlv"].Int()))) {
      // Needs the old level still in `e_Lv`; the next line raises it and hands the new one to the
      // price.
      track.e_Val = NextEnchantValue(row, track);
      track.e_Price = GetNextPriceOfPH(row, ++track.e_Lv, track.e_Price);
    }
  }
  for (const Node row : growth["production"]["contents"]) {
    Production& track = save.dic_Production.at(row["stat"].Text());
    // A full squad and board make the busiest frames.
    const bool fillsUp = row["stat"].Text() == "SOLDIER" || row["stat"].Text() == "MAKEMAX";
    // `fillsUp` counts as 1 here: with a maxlv of 10, a full share gives these two tracks 10 and
    // the others 9.
    track.p_Lv = progress.Of(row["maxlv"].Int() + fillsUp);
    const int step = row["valIncre"].Int() * (row["operation"].Text() == "minus" ? -1 : 1);
    // The value is linear in the level, so it comes straight from the table's base; a "minus" row
    // counts down.
    track.p_Val = std::to_string(row["val"].Int() + step * track.p_Lv);
  }
}

void RaiseLab(CheckedVector<Lap>& lab, Node rows, const Progress& progress) {
  for (int index = 0; index < progress.Of(lab.Count()); ++index) {
    const int level = rows[index]["maxlv"].Int();
    // Replaces the whole entry, together with the flag that the previous pass set on it, and keeps
    // only its price. The flag therefore goes to the next entry, which exists because the loop
    // stops at least one short of the end.
    lab[index] = {level, Times(rows[index]["valIncre"], level), lab[index].l_Price};
    lab[index + 1].isCurrentTg = true;
  }
}

void ForgeSwords(Player& save, const Progress& progress) {
  const Node growth = tables().json_Growth;
  // One less than the count again: with 50 swords a full share gives 48, and sword 49 keeps its
  // new-game values.
  const int best = progress.Of(save.dic_Sword.Count() - 1);
  for (int number = 0; number <= best; ++number) {
    const Node row = growth["amplification"]["contents"][number];
    Sword& sword = save.dic_Sword.at(number);
    sword.lv = progress.Of(row["maxlv"].Int() - 1);
    // The integer division grants the row's gain once for each ten full levels, so level 49 adds
    // it 4 times.
    sword.power = Lib::PlusBiginteger(sword.power, Times(row["val"], sword.lv / kLevelsPerMineral));
  }
  save.baseData.newSwCounter = std::to_string(best);
  RaiseLab(save.list_LapPro, growth["lab"]["labproduct"]["contents"], progress);
  RaiseLab(save.list_LapCom, growth["lab"]["labcompose"]["contents"], progress);

  constexpr int kColumns = 11;
  // The number of pieces is the production value, so RaiseGrowth must have run before.
  for (int key = 0; key < Lib::ToInt(save.dic_Production.at("MAKEMAX").p_Val); ++key) {
    const Vec3 place(Vec2(7.27f, -0.04f) + Grid::PlaceOf(key, kColumns) * Vec2(0.086f, -0.125f), 0);
    // Two pieces share a sword number: keys 0 and 1 get `best`, 2 and 3 get one less, and so on
    // until 0, where the rest stay.
    save.p_SwordList.push_back(std::make_shared<P_Sword>(P_Sword{place, std::max(0, best - key / 2), key}));
  }
}

void RaiseArmy(Player& save, const Progress& progress) {
  const Node dark = tables().json_Dark;
  // Soldiers are numbered from 1, so the loop includes its upper bound.
  for (int number = 1; number <= progress.Of(dark["army"]["gradebynum"].Count()); ++number) {
    save.list_Sol.push_back(std::make_shared<Solider>(NewSoldier(dark, number)));
    save.Dic_SolMerge.at(save.list_Sol.back()->sol_Class) += 2;
  }
  SortSoldiers(save);
  for (auto& [name, skill] : save.Dic_skill) {
    const Node row = dark["spirit"][name];
    skill.sk_Lv = progress.Of(row["maxlv"].Int());
    skill.sk_Val = Lib::PlusBiginteger(skill.sk_Val, Times(row["valIncre"], skill.sk_Lv));
    // Keeps the spirit at the highest level that any skill asks for: a leveloption of 5 and a
    // skill at 9 call for at least 45.
    save.SpiritData.sp_Lv = std::max(save.SpiritData.sp_Lv, row["leveloption"].Int() * skill.sk_Lv);
  }
  for (auto& [stat, zerak] : save.Dic_Zerak) {
    const Node row = dark["zerak"][stat];
    zerak.dv_Lv = progress.Of(row["maxlv"].Int());
    // Replaces the old value, where a skill above adds to its own.
    zerak.dv_Val = Times(row["valIncre"], zerak.dv_Lv);
  }
}

/// A relic's values follow from its level when the save is loaded.
void FindRelics(Player& save, const Progress& progress) {
  const Node table = tables().json_Relic;
  for (auto& [key, relic] : save.Dic_NorRelic) relic.rc_Lv = progress.Of(table["normal"][key]["maxlv"].Int());
  for (auto& [key, relic] : save.Dic_RareRelic) relic.rc_Lv = progress.Of(table["rare"][key]["maxlv"].Int());
  for (int grade = 0; grade < progress.Of(save.List_Rune.Count()); ++grade) {
    save.List_Rune[grade].number = progress.Of(save.List_Rune.Count());
    save.List_Rune[grade].isOpend = true;
  }
}

void Advance(Player& save, const Progress& progress) {
  save.baseData.isFirstIn = false;
  // The order counts: ForgeSwords reads the MAKEMAX value that RaiseGrowth writes.
  for (const auto step : {FillPurses, ClearStages, RaiseGrowth, ForgeSwords, RaiseArmy, FindRelics}) {
    step(save, progress);
  }
}

}  // namespace

void WriteSampleSave(const Options& options, const std::function<void(Player&)>& edit) {
  Options newGame = options;
  // A directory of its own, so that the helper game neither reads nor changes what the caller's
  // directory holds, and can be deleted whole.
  newGame.dataDir += "/sample";
  newGame.scene = Options().scene;
  {
    Driver driver(newGame);
    // Opening a scene runs no frame; these 60 give the game time to set up its record.
    driver.Wait(1);
    // The trip through JSON makes a copy of its own. The record holds soldiers and pieces by
    // shared pointer, so a plain copy would share them with the running game.
    Player save = JsonToOject(ObjectToJson(driver.Record())).value();
    save.baseData.isPrologue = false;
    save.baseData.isTutorialEnd = true;
    if (edit) edit(save);
    SaveFile(options.dataDir, Setting("save_pass_phrase")).Write(save);
  }
  // Waits for the scope above to end, so that the game is gone before its files are.
  std::filesystem::remove_all(newGame.dataDir);
}

void MakeMiddleGame(Player& save) {
  Advance(save, {.share = 0.35f, .stage = 260, .basicEnchantLevel = 400, .gold = "20000000", .purse = "5000"});
}

void MakeLateGame(Player& save) {
  constexpr const char* kFortune = "987654321098765432109876543210";
  Advance(save, {.share = 1, .stage = 1500, .basicEnchantLevel = 9990, .gold = kFortune, .purse = kFortune});
  save.baseData.isReviewConfirm = true;
}

void MakeUndisturbedLateGame(Player& save) {
  MakeLateGame(save);
  save.P_Store.isPurchasedAds = true;
  // Runs after the late game has set its levels, so it lifts just those still at 0, such as the
  // sword past `best`.
  for (auto& [number, sword] : save.dic_Sword) sword.lv = std::max(sword.lv, 1);
}

}  // namespace ember
