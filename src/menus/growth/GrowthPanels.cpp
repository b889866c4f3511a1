/*
 * Describes the growth menu's panels as data: the key, the board, how the rows are filled and what
 * follows. The enchant and production rows come from a table and are built once, while the sword
 * rows depend on what the player owns and are counted at each fill.
 */
#include "menus/growth/GrowthPanels.h"

#include "core/Core.h"
#include "engine/widgets/Grid.h"
#include "mainscene/tutorial/TutorialCon.h"
#include "menus/boards/BoardUI.h"
#include "ui/Item.h"

namespace ember {
namespace {

ContentsPanel StatPanel(const char* key, const char* tutorialTarget) {
  // The lambdas keep the bare pointers, so both arguments must outlive the panel, as string
  // literals do.
  return {.key = key,
          .rows = [key](Grid& grid) { grid.Fill<Item>(tables().json_Growth[key]["contents"].Count()); },
          .onFilled = [tutorialTarget] { tutorial().Complete(tutorialTarget); },
          .isBuiltOnce = true};
}

/// A row for each sword number up to the first that has not been obtained.
void FillSwordRows(Grid& grid) {
  const auto& swords = player().dic_Sword;
  // Stops at the first level 0: with swords 0, 1 and 3 owned, two rows appear.
  int count = 0;
  while (count < swords.Count() && swords.at(count).lv > 0) ++count;
  grid.HideFrom(count);
  grid.Fill<Item>(count);
}

void ShowCarveBoard(BoardUI& board) {
  const Node words = lang()["growth"]["carve"];
  std::string text;
  // One line per entry, with a break only between them.
  for (const Node line : words["boardcontents"]) text += (text.empty() ? "" : "\n") + line.Text();
  board.SetUpVer_02(words["boadtitle"].Text(), text);
}

}  // namespace

ContentsPanel SetEnchant() { return StatPanel("enchant", "growth"); }

ContentsPanel SetProduction() { return StatPanel("production", "production"); }

ContentsPanel SetAmplification() {
  return {.key = "amplification", .board = &BoardUI::SetUpVer_08, .rows = FillSwordRows};
}

ContentsPanel SetLap(Action setUpRows) { return {.key = "lab", .onFilled = std::move(setUpRows)}; }

ContentsPanel SetCarve() {
  return {.key = "carve", .board = ShowCarveBoard, .rows = FillSwordRows, .resetWord = "resetcarve"};
}

}  // namespace ember
