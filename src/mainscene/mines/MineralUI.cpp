/*
 * Fills the grid with one MineralItem for each mineral in the player's record.
 */
#include "mainscene/mines/MineralUI.h"

#include "core/Core.h"
#include "engine/widgets/Grid.h"
#include "mainscene/mines/MineralItem.h"

namespace ember {

void MineralUI::SetUp() { tr->Fill<MineralItem>(player().dic_Mineral.Count()); }

}  // namespace ember
