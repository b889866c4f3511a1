/*
 * Gives the grid one MineralItem for each entry that the player's dic_Mineral counts, and fills it
 * anew when the word "mineralchange" comes in.
 */
#include "menus/boards/BoardVer_08.h"

#include "core/Core.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "mainscene/mines/MineralItem.h"

namespace ember {

void BoardVer_08::OnCreate() { lb_Title->SetText(CommonText("mineral")); }

void BoardVer_08::SetUp() { tr->Fill<MineralItem>(player().dic_Mineral.Count()); }

void BoardVer_08::Listner(Object*, const std::string& word) {
  if (word == "mineralchange") SetUp();
}

}  // namespace ember
