/*
 * Opens the mine window only when some shaft is idle, then taps the dig button of each open one
 * that `CheckMine` passes.
 */
#include "bot/chores/Miner.h"

#include "mainscene/GManager.h"
#include "mainscene/mines/Mines.h"

namespace ember {

void Miner::Tend() {
  const Mines& mines = *game().mines;
  if (!mines.IsAnyIdle()) return;
  way.OpenWindow("mine");
  for (int i = 0; const Ref<MineShaft>& mine : mines.shafts) {
    if (mine->Level() > 0 && mine->CheckMine()) way.Tap("windows/mines/rows/" + std::to_string(i) + "/dig");
    // The number names the row, so closed mines are counted too.
    ++i;
  }
}

}  // namespace ember
