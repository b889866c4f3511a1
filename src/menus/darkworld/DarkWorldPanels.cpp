#include "menus/darkworld/DarkWorldPanels.h"

#include "core/JsonManager.h"
#include "engine/widgets/Grid.h"
#include "mainscene/Unlocks.h"
#include "mainscene/tutorial/TutorialCon.h"
#include "menus/boards/BoardUI.h"
#include "menus/darkworld/Sp_SkillItem.h"
#include "menus/darkworld/ZerakItem.h"

namespace ember {

ContentsPanel SpiritPanel() {
  return {.key = "spirit",
          .board = &BoardUI::SetUpVer_03,
          .rows = [](Grid& grid) { grid.Fill<Sp_SkillItem>(tables().json_Dark["spirit"]["skilltype"].Count()); },
          .onFilled = [] { tutorial().Complete("spirit"); }};
}

ContentsPanel ZerakPanel() {
  return {.key = "zerak",
          .lock = {.stage = kZerakStage, .seenMark = 5},
          .board = &BoardUI::SetUpVer_04,
          .rows = [](Grid& grid) { grid.Fill<ZerakItem>(tables().json_Dark["zerak"]["itemtype"].Count()); }};
}

}  // namespace ember
