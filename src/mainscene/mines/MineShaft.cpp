/*
 * Runs one mine's countdown, pays its minerals and raises its level. ClickMine starts a countdown
 * through Dig, and EndMine pays, tells the row, levels up and, under auto-mining, digs again. The
 * record holds the level and the remaining seconds, from which OnCreate resumes.
 */
#include "mainscene/mines/MineShaft.h"

#include "core/Core.h"
#include "economy/StatManager.h"
#include "mainscene/GManager.h"
#include "mainscene/InfoManger.h"
#include "mainscene/mines/MineItem.h"
#include "mainscene/mines/MineUI.h"

namespace ember {
namespace {

constexpr int kLevelThatOpensNext = 30;
constexpr int kTopLevel = 50;
constexpr float kLuckySeconds = 0.1f;

}  // namespace

MineShaft::MineShaft(int number, Ref<MineShaft> above)
    : number_(number), key_("mine_" + std::to_string(number)), above_(std::move(above)) {
  // The back link lets LvUpMine reach the mine that this one opens.
  if (above_) above_->below_ = this;
}

void MineShaft::OnCreate() { SetTimer(&MineShaft::EndMine, player().Dic_PlayCool.at(key_)); }

int MineShaft::Level() const { return player().Dic_Mine.at(key_); }

float MineShaft::Cool() const { return tables().json_Mine[key_]["cool"].Float(); }

bool MineShaft::IsOpen() const { return !above_ || above_->Level() >= kLevelThatOpensNext; }

void MineShaft::ClickMine() {
  if (Level() > 0 && IsOpen() && CheckMine()) Dig(Cool());
}

void MineShaft::StoreTime() const { player().Dic_PlayCool.Set(key_, Remaining()); }

void MineShaft::Dig(float seconds) {
  SetTimer(&MineShaft::EndMine, seconds);
  StoreTime();
}

void MineShaft::EndMine() {
  ClearTimer(&MineShaft::EndMine);
  // Any save from here on must not hold the finished countdown, which the next start would run again.
  StoreTime();
  data().GetMinerals(key_);
  game().mineList.at(number_)->EndTime();
  LvUpMine();
  if (game().isAutoMining) {
    Dig(stats().GetMineralRightNow() ? kLuckySeconds : Cool());
  } else {
    notices().CheckMine();
  }
  if (game().mineUI->IsRunning()) game().mineUI->SetUp();
}

void MineShaft::LvUpMine() {
  int& level = player().Dic_Mine.at(key_);
  if (level >= kTopLevel) return;
  // Only the step from 29 to 30 passes, so the mine below gains its level from here once.
  if (++level != kLevelThatOpensNext || !below_) return;
  // The level must rise before the click, since ClickMine refuses a mine of level 0.
  ++player().Dic_Mine.at(below_->key_);
  below_->ClickMine();
}

}  // namespace ember
