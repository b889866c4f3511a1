/*
 * Supplies the save tests with a context and two records, an untouched new game and a late game
 * with its counters at the top. Fixtures inherit SampleGames, and a test may change the context's
 * clock or draws before it calls the code under test. LateGame builds on NewGame, so both follow
 * the shipped tables.
 */
#pragma once

#include <numeric>

#include "content/ShippedTables.h"
#include "core/save/NewGame.h"

namespace ember {

// Longer than a key: the cipher uses the first 16 characters, as the OpenSSL test in SaveFileTest
// shows.
inline constexpr const char* kTestPassPhrase = "0123456789abcdefghijklmnopqrst";

/// Records made from the shipped tables, at a fixed time and without chance.
struct SampleGames {
  // Must stay ahead of context, whose tables are taken from it during initialization.
  ShippedTables shipped;
  RecordContext context{.tables = {shipped.growth, shipped.dark, shipped.relic, shipped.project, shipped.dungeon,
                                   shipped.store, shipped.quest},
                        .now = DateTime(2026, 3, 14, 15, 9, 26, DateTimeKind::Local),
                        .deviceLanguage = "Japanese",
                        .drawDistinct =
                            [](int length, int, int max) {
                              // Fills from the back, so the highest index comes first: length 5
                              // and max 8 give 7, 6, 5, 4, 3. The lower bound is ignored.
                              std::vector<int> drawn(length);
                              std::iota(drawn.rbegin(), drawn.rend(), max - length);
                              return drawn;
                            },
                        .drawFloat = [](float, float max) { return max; }};

  Player NewGame() const {
    Player player;
    SetInitData(player, context);
    return player;
  }

  /// Every sword and soldier, a full board, long amounts, and every counter that indexes a table at its top.
  Player LateGame() const {
    // 140 digits fit no built-in integer, so code that parses an amount into one will fail on this
    // record.
    const std::string fortune(140, '7');
    Player player = NewGame();
    BaseData& base = player.baseData;
    base.gold = base.soul = base.bestMeterScore = fortune;
    // This and the counters below stand at their limits; PlayableTest adds 1 and expects a
    // refusal, so lowering them breaks its cases.
    base.dragonClear = 18;
    base.curAttGot = 14;
    for (auto& [name, pack] : base.dicGrowthPack) pack.lv = shipped.store["growthpack"][name]["max"].Int();
    player.stageData.bestStage = player.stageData.curStage = 12'000;
    player.stageData.ambushStage = 27;
    player.stageData.ambushClear = 26;
    player.stageData.prisonStage.pr_Floor = 119;
    player.dic_Production.at("SOLDIER").p_Val = "12";
    for (auto& [stat, enchant] : player.dic_Enchant) enchant.e_Price = fortune;
    for (auto& [key, time] : player.dic_Time) time = context.now;
    for (auto& [number, carve] : player.dic_Carve) carve = {"CA_GOLD", "1250", "800"};
    for (auto& [number, sword] : player.dic_Sword) {
      sword = {.power = fortune, .lv = 120, .price = "770"};
      player.p_SwordList.push_back(std::make_shared<P_Sword>(P_Sword{{7.3F, -0.41F, 1}, number, number}));
    }
    // Starts at 1 because the new game already brought soldier 0.
    for (int number = 1; number < shipped.dark["army"]["gradebynum"].Count(); ++number) {
      player.list_Sol.push_back(std::make_shared<Solider>(NewSoldier(shipped.dark, number)));
    }
    SortSoldiers(player);
    return player;
  }
};

}  // namespace ember
