/*
 * Creates the chain of shafts and runs the auto-mining countdown that covers them all.
 * RunAutoMining sets the flag, the record and the timer together; a shaft reads the flag when its
 * own countdown ends.
 */
#include "mainscene/mines/Mines.h"

#include <algorithm>

#include "core/Core.h"
#include "core/save/NewGame.h"
#include "mainscene/GManager.h"

namespace ember {
namespace {

constexpr std::string_view kAutoMiningKey = "automining";
constexpr float kAutoMiningSeconds = 2 * 60 * 60;

}  // namespace

void Mines::SetUpMine() {
  RunAutoMining(player().Dic_PlayCool.at(kAutoMiningKey));
  // Each shaft gets the one made before it as the mine above, and the top one gets none.
  for (int i = 0; i < kMineCount; ++i) shafts.emplace_back(object().Add<MineShaft>(i, i > 0 ? shafts.back() : nullptr));
}

bool Mines::IsAnyIdle() const {
  return std::ranges::any_of(shafts, [](const Ref<MineShaft>& mine) { return mine->Level() > 0 && mine->CheckMine(); });
}

void Mines::ClickAutoMining() {
  if (IsTimerActive(&Mines::EndAutomining)) return;
  RunAutoMining(kAutoMiningSeconds);
  // Closed and already running mines ignore this call.
  for (const Ref<MineShaft>& mine : shafts) mine->ClickMine();
}

void Mines::StoreTimes() const {
  for (const Ref<MineShaft>& mine : shafts) mine->StoreTime();
  player().Dic_PlayCool.Set(kAutoMiningKey, AutoMiningRemaining());
}

void Mines::RunAutoMining(float seconds) {
  game().isAutoMining = seconds > 0;
  player().Dic_PlayCool.Set(kAutoMiningKey, seconds);
  SetTimer(&Mines::EndAutomining, seconds);
}

void Mines::EndAutomining() { RunAutoMining(0); }

}  // namespace ember
