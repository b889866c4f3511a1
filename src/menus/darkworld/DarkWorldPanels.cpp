/*
 * Describes the army, spirit and zerak panels as ContentsPanel values: each names its key, how its
 * board is set up and how its grid is filled. The row counts come from lists in json_Dark, so they
 * follow the table.
 */
#include "menus/darkworld/DarkWorldPanels.h"

#include "core/JsonManager.h"
#include "core/sound/AudioManager.h"
#include "engine/widgets/Grid.h"
#include "mainscene/Unlocks.h"
#include "mainscene/tutorial/TutorialCon.h"
#include "menus/boards/BoardUI.h"
#include "menus/darkworld/ArmyItem.h"
#include "menus/darkworld/Sp_SkillItem.h"
#include "menus/darkworld/ZerakItem.h"
#include "ui/layers/UI_P_03.h"

namespace ember {
namespace {

void ShowArmyBoard(BoardUI& board) {
  const Node words = lang()["darkworld"]["army"];
  board.SetUpVer_01(words["title"].Text(), words["content"].Text(), words["boardbtn"][0].Text(), "", "", [] {
    audio().EffSound("btn");
    UI_P_03::Get().OpenRullet();
  });
}

// Filling the army's rows also completes two tutorial steps; the spirit panel does its own in
// onFilled.
void ReSetArmy(Grid& grid) {
  grid.Fill<ArmyItem>(tables().json_Dark["army"]["Grade"].Count());
  tutorial().Complete("dark");
  tutorial().Complete("rulletx");
}

}  // namespace

// The reset word is spelt as in ArmyItem's constructor, so change the two together.
ContentsPanel SetArmy() { return {.key = "army", .board = ShowArmyBoard, .rows = ReSetArmy, .resetWord = "ReSetArmy"}; }

ContentsPanel SetSpirit() {
  return {.key = "spirit",
          .board = &BoardUI::SetUpVer_03,
          .rows = [](Grid& grid) { grid.Fill<Sp_SkillItem>(tables().json_Dark["spirit"]["skilltype"].Count()); },
          .onFilled = [] { tutorial().Complete("spirit"); }};
}

ContentsPanel SetZerak() {
  return {.key = "zerak",
          .lock = {.stage = kZerakStage, .seenMark = 5},
          .board = &BoardUI::SetUpVer_04,
          .rows = [](Grid& grid) { grid.Fill<ZerakItem>(tables().json_Dark["zerak"]["itemtype"].Count()); }};
}

}  // namespace ember
