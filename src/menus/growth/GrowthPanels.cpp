#include "menus/growth/GrowthPanels.h"

#include "core/Core.h"
#include "engine/widgets/Grid.h"
#include "mainscene/tutorial/TutorialCon.h"
#include "menus/boards/BoardUI.h"
#include "menus/growth/AmpItem.h"
#include "menus/growth/CarveItem.h"
#include "menus/growth/EnchantItem.h"

namespace ember {
namespace {

/// A row for each sword number up to the first that has not been obtained.
template <class Row>
void FillSwordRows(Grid& grid) {
  const auto& swords = player().dic_Sword;
  int count = 0;
  while (count < swords.Count() && swords.at(count).lv > 0) ++count;
  grid.HideFrom(count);
  grid.Fill<Row>(count);
}

void ShowCarveBoard(BoardUI& board) {
  const Node words = lang()["growth"]["carve"];
  std::string text;
  for (const Node line : words["boardcontents"]) text += (text.empty() ? "" : "\n") + line.Text();
  board.SetUpVer_02(words["boadtitle"].Text(), text);
}

}  // namespace

ContentsPanel EnchantPanel() {
  return {.key = "enchant",
          .rows = [](Grid& grid) { grid.Fill<EnchantItem>(tables().json_Growth["enchant"]["contents"].Count()); },
          .onFilled = [] { tutorial().Complete("growth"); },
          .isBuiltOnce = true};
}

ContentsPanel AmplificationPanel() {
  return {.key = "amplification", .board = &BoardUI::SetUpVer_08, .rows = FillSwordRows<AmpItem>};
}

ContentsPanel CarvePanel() {
  return {.key = "carve", .board = ShowCarveBoard, .rows = FillSwordRows<CarveItem>, .resetWord = "resetcarve"};
}

}  // namespace ember
