/*
 * Describes the five dungeon panels as ContentsPanel values, joining each panel's lock to its
 * board and, where it has them, its row filler and reset word. Board texts come from the language
 * table and progress from the player's record. The ambush, prison and dragon boards pass their
 * button presses to DungeonActions, while hero and angel use set-ups of BoardUI's own.
 */
#include "menus/dungeon/DungeonPanels.h"

#include <algorithm>

#include "battle/stage/StageRewards.h"
#include "core/Core.h"
#include "engine/rig/Rig.h"
#include "engine/widgets/Grid.h"
#include "mainscene/Unlocks.h"
#include "menus/boards/BoardUI.h"
#include "menus/dungeon/AmbushItem.h"
#include "menus/dungeon/DungeonActions.h"
#include "menus/dungeon/HeroItem.h"
#include "menus/dungeon/RewardRows.h"

namespace ember {
namespace {

Node Texts(std::string_view dungeon) { return lang()["dungeon"][dungeon]; }

Node Rewards(std::string_view dungeon) { return tables().json_Dungeon[dungeon]["reward"]; }

// Titles count from 1: row 0 is framed with 1.
std::string RowTitle(std::string_view dungeon, int index) {
  return Lib::Frame(Texts(dungeon)["item"].Text(), index + 1);
}

void ShowAmbushBoard(BoardUI& board) {
  const Node texts = Texts("ambush");
  board.SetUpVer_01(texts["name"].Text(), texts["title"].Text(), texts["boardbtn"].Text(), "", "", SkipAmbushes);
}

void ShowPrisonBoard(BoardUI& board) {
  const Node texts = Texts("prison");
  // At the top floor the caption changes and "MAX" stands for the price; AskForPrisonUpgrade tests
  // the same limit and returns without asking.
  const bool isTop = player().stageData.prisonStage.pr_Floor >= kTopPrisonFloor;
  const std::string& price = player().Dic_Price.at("prison");
  board.SetUpVer_01(texts["name"].Text(), Lib::Frame(texts["title"].Text(), ""),
                    isTop ? CommonText("prisonmax") : texts["boardbtn"].Text(), "gold", isTop ? "MAX" : price,
                    AskForPrisonUpgrade);
}

void ShowDragonBoard(BoardUI& board) {
  const Node texts = Texts("dragon");
  // After the last win there is no next dragon, and the board keeps naming the last.
  const int dragon = std::min(player().baseData.dragonClear + 1, StageRewards::kLastDragon);
  board.SetUpVer_01(Lib::Frame(texts["name"].Text(), dragon), texts["content"].Text(), texts["boardbtn"].Text(), "", "",
                    AskForDragon);
}

// A number in the table, not the length of a list, sets the count; ambushes not yet reached get a
// row too, which shows its lock.
void FillAmbushes(Grid& grid) { grid.Fill<AmbushItem>(tables().json_Dungeon["ambush"]["tpyenumber"].Int()); }

void FillHeroes(Grid& grid) {
  grid.Fill<HeroItem>(Rewards("hero").Count(), [](HeroItem& row, int i) {
    const Node texts = Texts("hero");
    // The id must match a STAGETYPE name, because HeroItem parses it to choose the stage; it is
    // the icon's sprite name as well.
    row.SetUp("hero_" + std::to_string(i), Rewards("hero")[i].Text(), texts["heroname"][i].Text(),
              texts["reward"].Text());
  });
}

void FillAngels(Grid& grid) {
  grid.Fill<AngelItem>(Rewards("angel").Count(), [](AngelItem& row, int i) {
    row.SetUp(RowTitle("angel", i), Rewards("angel")[i].Text());
    row.figure->Play(std::to_string(i) + "_mon_idle", true);
  });
}

void FillDragons(Grid& grid) {
  grid.Fill<DragonItem>(Rewards("dragon").Count(), [](DragonItem& row, int i) {
    const Node reward = Rewards("dragon")[i];
    // The reward is a pair, gems first and souls second.
    row.SetUp(i, RowTitle("dragon", i), reward[0].Text(), reward[1].Text());
  });
}

}  // namespace

ContentsPanel SetAmbush() {
  return {.key = "ambush",
          .lock = {kAmbushStage, 0},
          .board = ShowAmbushBoard,
          .rows = FillAmbushes,
          .resetWord = "resetAmbush"};
}

// The reset word is raised on buying a floor and on going back to the first, as both change what
// the board says.
ContentsPanel SetPrison() {
  return {.key = "prison",
          .lock = {kPrisonStage, 1},
          .board = ShowPrisonBoard,
          .resetWord = "resetprison",
          .resetScrolls = true};
}

ContentsPanel SetHero() {
  return {.key = "hero",
          .lock = {kHeroStage, 2},
          .board = &BoardUI::SetUpVer_05,
          .rows = FillHeroes,
          .isBuiltOnce = true,
          .keepsPlace = true,
          .resetWord = "resethero"};
}

// The rows show only what the table and their index give, so they are built once and have no reset
// word.
ContentsPanel SetAngel() {
  return {.key = "angel",
          .lock = {kAngelStage, 3, " "},
          .board = &BoardUI::SetUpVer_06,
          .rows = FillAngels,
          .isBuiltOnce = true,
          .keepsPlace = true};
}

// Not marked as built once: the beaten marks, like the dragon that the board names, follow
// dragonClear.
ContentsPanel SetDragon() {
  return {.key = "dragon",
          .lock = {kDragonStage, 3, " "},
          .board = ShowDragonBoard,
          .rows = FillDragons,
          .resetWord = "resetdragon",
          .resetScrolls = true};
}

}  // namespace ember
